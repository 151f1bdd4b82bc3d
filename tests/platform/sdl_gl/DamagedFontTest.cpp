#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/core/Resources.h"
#include "platform/sdl_gl/FontFace.h"
#include "platform/sdl_gl/FontLibrary.h"
#include "support/DamagedFile.h"
#include "support/LogCapture.h"

namespace {

using engine::FontLibrary;
using namespace testing_support;

class DamagedFontTest : public testing::TestWithParam<Damage> {};

// The GUI library asserts on an empty face and FreeType's builder overruns on a damaged one, so
// the faces are checked first; the middle of a face may be in glyphs no text uses and still load.
TEST_P(DamagedFontTest, TextsUseTheBuiltInFontAfterOneLine) {
  TempFolder folder;
  const auto shipped = engine::Resources::root() / "fonts";
  damagedCopy(folder.path(), FontLibrary::kRegularFile, shipped / FontLibrary::kRegularFile, GetParam());
  damagedCopy(folder.path(), FontLibrary::kBoldFile, shipped / FontLibrary::kBoldFile, GetParam());
  LogCapture log;
  ImFontAtlas atlas;
  {
    Unprivileged reader;
    FontLibrary fonts(atlas, folder.path());
    fonts.font(300.0f, FontLibrary::Weight::Bold);  // the game goes on baking new sizes
    fonts.bakeRequested();
    if (GetParam() == Damage::BadMiddle && !fonts.builtIn()) return;
    EXPECT_TRUE(fonts.builtIn());
  }
  ASSERT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("'" + (folder.path() / FontLibrary::kRegularFile).string() + "'"), 1);
  EXPECT_EQ(log.countContaining("texts use the built-in font"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFontTest, testing::ValuesIn(kEveryDamage),
                         [](const auto& info) { return damageName(info.param); });

TEST(FontSizeBoundTest, TextOfAnyScreenIsDrawnFromASizeFreeTypesBufferHolds) {
  ImFontAtlas atlas;
  LogCapture log;
  FontLibrary fonts(atlas, engine::Resources::root() / "fonts");
  ImFont& huge = fonts.font(2000.0f, FontLibrary::Weight::Bold);
  EXPECT_TRUE(fonts.bakeRequested());
  ImFont& baked = fonts.font(2000.0f, FontLibrary::Weight::Bold);
  EXPECT_NE(&huge, &baked) << "the largest size that fits was baked";
  // DejaVu's widest glyphs outgrow FreeType's 256 KiB glyph block past about 200 px.
  std::string error;
  const auto bold = engine::FontFace::read(engine::Resources::root() / "fonts" / FontLibrary::kBoldFile, error);
  ASSERT_TRUE(bold) << error;
  constexpr ImWchar kLatin[] = {0x0020, 0x00FF, 0};
  EXPECT_TRUE(bold->bakes(baked.FontSize, kLatin));
  EXPECT_FALSE(bold->bakes(384.0f, kLatin)) << "the ladder's top step would have overrun it";
  constexpr ImWchar kNoneItHolds[] = {0x4E00, 0x4E10, 0};
  EXPECT_FALSE(bold->bakes(baked.FontSize, kNoneItHolds)) << "an empty bake breaks the GUI's lookup table";
  EXPECT_EQ(&fonts.font(5000.0f, FontLibrary::Weight::Bold), &baked) << "larger texts scale the same bake";
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

}  // namespace
