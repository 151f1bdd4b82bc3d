#include <gtest/gtest.h>

#include "scenes/PalettePages.h"

namespace {

// The entries showing on the current page, as a bit per entry.
unsigned showing(const PalettePages& pages, int entries) {
  unsigned bits = 0;
  for (int i = 0; i < entries; ++i) bits |= pages.shows(i) ? 1u << i : 0u;
  return bits;
}

TEST(PalettePagesTest, OnePageShowsEveryEntryWithoutMore) {
  PalettePages pages(5);
  EXPECT_FALSE(pages.paged());
  EXPECT_EQ(showing(pages, 5), 0b11111u);
  pages.next();
  EXPECT_EQ(pages.page(), 0);
  EXPECT_FALSE(pages.shows(5));
  EXPECT_FALSE(pages.shows(-1));
}

TEST(PalettePagesTest, MoreTurnsThroughThePagesAndBackToTheFirst) {
  PalettePages pages(5);
  pages.setPerPage(2);
  ASSERT_EQ(pages.pages(), 3);
  EXPECT_TRUE(pages.paged());
  const unsigned expected[] = {0b00011u, 0b01100u, 0b10000u, 0b00011u};
  for (unsigned bits : expected) {
    EXPECT_EQ(showing(pages, 5), bits);
    pages.next();
  }
}

// A chosen entry on another page brings its page; a page lost to a larger page size becomes the last.
TEST(PalettePagesTest, RevealTurnsToAnEntrysPageAndFewerPagesKeepAPageThatExists) {
  PalettePages pages(16);
  pages.setPerPage(8);
  pages.reveal(15);
  EXPECT_EQ(pages.page(), 1);
  pages.reveal(16);
  EXPECT_EQ(pages.page(), 1);
  pages.setPerPage(16);
  EXPECT_EQ(pages.page(), 0);
  EXPECT_EQ(showing(pages, 16), 0xFFFFu);
  pages.setPerPage(0);  // one an entry at least
  EXPECT_EQ(pages.pages(), 16);
}

}  // namespace
