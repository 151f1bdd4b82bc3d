/*
 * Checks that colour tags are taken out of text, either to leave plain text or to cut it into runs
 * of one colour each. Stripping and parsing are tested apart, on tables and literal markup. Tags
 * that can't be read as a colour stay in the text as written.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Color.h"
#include "platform/ui/TextMarkup.h"

namespace {

using engine::Color;
using engine::TextMarkup;

TEST(TextMarkupTest, StripLeavesThePlainText) {
  const struct {
    std::string markup;
    std::string plain;
  } cases[] = {
      {"plain", "plain"},
      {"", ""},
      {"<color=red>Pause Screen Missing!!!</color>\n", "Pause Screen Missing!!!\n"},
      {"<color=#00ff00>go</color> now", "go now"},
      {"a<color=#FF000080>b</color>c", "abc"},
      {"<color=\"blue\">quoted</color>", "quoted"},
      {"<COLOR=Orange>any case</Color>", "any case"},
      {"<color=red>un<color=#0000ff>clo</color>sed", "unclosed"},
      {"tail of a cut console</color>\nnext", "tail of a cut console\nnext"},
      {"<b>other tags stay</b>", "<b>other tags stay</b>"},
      {"<color=nosuchcolour>x</color>", "<color=nosuchcolour>x"},
      {"<color=#12345>five digits</color>", "<color=#12345>five digits"},
      {"<color=red", "<color=red"},
      {"1 < 2 > 0", "1 < 2 > 0"},
  };
  // A closing tag goes even when its opening tag was refused or is absent, so the row with the
  // unknown colour loses only its end tag.
  for (const auto& c : cases) EXPECT_EQ(TextMarkup::strip(c.markup), c.plain) << c.markup;
}

TEST(TextMarkupTest, ParseGivesRunsWithNestedColoursAndTheBaseOutside) {
  const Color base = Color::black();
  const Color blue{0, 0, 1, 1};
  const std::vector<TextMarkup::Run> expected = {
      {"a", base}, {"b", Color::red()}, {"c", blue}, {"d", Color::red()}, {"e", base}};
  EXPECT_EQ(TextMarkup::parse("a<color=red>b<color=#0000FF>c</color>d</color>e", base), expected);
}

TEST(TextMarkupTest, ParseReadsAlphaAndMergesNeighboursOfOneColour) {
  // The last byte is alpha: 0x80 is 128, so 128/255, about 0.502. Lime equals #00ff00, so "x" and
  // "y" join into one run.
  const auto runs = TextMarkup::parse("<color=#ff000080>half</color><color=lime>x</color><color=#00ff00>y</color>",
                                      Color::white());
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "half");
  EXPECT_NEAR(runs[0].color.a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(runs[1], (TextMarkup::Run{"xy", Color{0, 1, 0, 1}}));
  // Tags around no text give no run at all.
  EXPECT_TRUE(TextMarkup::parse("<color=red></color>", Color::white()).empty());
}

}  // namespace
