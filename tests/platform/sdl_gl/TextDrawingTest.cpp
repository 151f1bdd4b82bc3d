#include <algorithm>
#include <cfloat>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/core/Resources.h"
#include "platform/sdl_gl/FontLibrary.h"
#include "platform/ui/TextLayout.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::FontLibrary;
using engine::TextLayout;

constexpr float kSize = 28.0f;

// Texts laid out with the game's TrueType font, measured as the renderer measures them. The
// atlas is built on the CPU: no GL context is needed.
class TextDrawingTest : public testing_support::EngineFixture {
 protected:
  TextDrawingTest() : context_(ImGui::CreateContext()) {}
  ~TextDrawingTest() override { ImGui::DestroyContext(context_); }

  FontLibrary& library(const std::filesystem::path& folder = engine::Resources::root() / "fonts") {
    library_ = std::make_unique<FontLibrary>(*ImGui::GetIO().Fonts, folder);
    return *library_;
  }
  static TextLayout::Measure measureWith(ImFont& font) {
    return [&font](std::string_view s) { return font.CalcTextSizeA(kSize, FLT_MAX, 0.0f, s.data(), s.data() + s.size()).x; };
  }

  ImGuiContext* context_;
  std::unique_ptr<FontLibrary> library_;
};

TEST_F(TextDrawingTest, TheGameFontIsProportionalAndBakedNearTheAskedSize) {
  FontLibrary& fonts = library();
  ASSERT_FALSE(fonts.builtIn());
  ImFont& regular = fonts.font(kSize, FontLibrary::Weight::Regular);
  const auto measure = measureWith(regular);
  EXPECT_LT(measure("iiii"), measure("WWWW") * 0.5f) << "a monospace bitmap font would give equal widths";
  EXPECT_GE(regular.FontSize, kSize * 0.84f);
  EXPECT_GT(measureWith(fonts.font(kSize, FontLibrary::Weight::Bold))("Level"), measure("Level"));

  // A size not baked yet stands in with a neighbour, then gets its own step.
  EXPECT_FALSE(fonts.baked(150.0f, FontLibrary::Weight::Regular));
  EXPECT_LT(fonts.font(150.0f, FontLibrary::Weight::Regular).FontSize, 150.0f);
  EXPECT_TRUE(fonts.bakeRequested());
  EXPECT_TRUE(fonts.baked(150.0f, FontLibrary::Weight::Regular));
  EXPECT_FALSE(fonts.baked(150.0f, FontLibrary::Weight::Bold));
  const float baked = fonts.font(150.0f, FontLibrary::Weight::Regular).FontSize;
  EXPECT_GE(baked, 150.0f);
  EXPECT_LE(baked, 150.0f * 1.19f);
  EXPECT_FALSE(fonts.bakeRequested());
}

// A bake puts only the sizes asked for since the last one on a page of its own: the fonts baked
// before stay where they were, glyphs and all, and ImGui's atlas keeps its default font first.
TEST_F(TextDrawingTest, ABakeAddsOnlyTheNewSizesOnAPageOfTheirOwn) {
  FontLibrary& fonts = library();
  ImFontAtlas& main = *ImGui::GetIO().Fonts;
  ImFont& first = fonts.font(kSize, FontLibrary::Weight::Regular);
  ASSERT_EQ(first.ContainerAtlas, &main);
  const int mainFonts = main.Fonts.Size;
  const float width = measureWith(first)("Level");

  fonts.font(150.0f, FontLibrary::Weight::Regular);
  fonts.font(150.0f, FontLibrary::Weight::Bold);
  ASSERT_TRUE(fonts.bakeRequested());
  ImFont& big = fonts.font(150.0f, FontLibrary::Weight::Regular);
  ImFontAtlas* page = big.ContainerAtlas;
  EXPECT_NE(page, &main);
  EXPECT_EQ(fonts.font(150.0f, FontLibrary::Weight::Bold).ContainerAtlas, page);
  EXPECT_EQ(page->Fonts.Size, 2) << "the page holds the new size's two weights and nothing baked before";
  EXPECT_NE(page->TexPixelsAlpha8, nullptr) << "its pixels wait for the upload";
  EXPECT_EQ(main.Fonts.Size, mainFonts);
  EXPECT_FLOAT_EQ(main.Fonts[0]->FontSize, 20.0f) << "ImGui's default font";
  EXPECT_EQ(&fonts.font(kSize, FontLibrary::Weight::Regular), &first);
  EXPECT_FLOAT_EQ(measureWith(first)("Level"), width);

  fonts.font(60.0f, FontLibrary::Weight::Regular);
  ASSERT_TRUE(fonts.bakeRequested());
  const ImFontAtlas* third = fonts.font(60.0f, FontLibrary::Weight::Regular).ContainerAtlas;
  EXPECT_NE(third, page);
  EXPECT_NE(third, &main);
  EXPECT_EQ(third->Fonts.Size, 1);
  EXPECT_EQ(page->Fonts.Size, 2);
  EXPECT_EQ(&fonts.font(150.0f, FontLibrary::Weight::Regular), &big);
}

// Each line fits, the breaks fall on spaces (which go), no line could have taken the next word,
// and the text's own break still starts a line.
TEST_F(TextDrawingTest, ALineWiderThanItsRectangleBreaksAtASpaceInsideIt) {
  const auto measure = measureWith(library().font(kSize, FontLibrary::Weight::Regular));
  const float width = measure("Park in the") + 4.0f;
  const TextLayout::Box box{width, 200.0f, 32.0f, engine::Text::Alignment::UpperLeft};
  const auto runs = TextLayout::layout("Park in the zone before\nthe time runs out", Color::white(), box, measure);
  ASSERT_GE(runs.size(), 4u);
  std::string joined;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_LE(runs[i].width, width) << runs[i].text;
    EXPECT_FLOAT_EQ(runs[i].x, 0.0f);
    EXPECT_FLOAT_EQ(runs[i].y, 32.0f * static_cast<float>(i));
    EXPECT_NE(runs[i].text.front(), ' ');
    EXPECT_NE(runs[i].text.back(), ' ');
    if (i + 1 < runs.size() && runs[i + 1].text.rfind("the time", 0) != 0) {
      const std::string nextWord = runs[i + 1].text.substr(0, runs[i + 1].text.find(' '));
      EXPECT_GT(measure(runs[i].text + " " + nextWord), width) << runs[i].text << " | " << nextWord;
    }
    joined += (i ? " " : "") + runs[i].text;
  }
  EXPECT_EQ(runs[0].text, "Park in the");
  EXPECT_EQ(joined, "Park in the zone before the time runs out");
  const auto newLine = std::find_if(runs.begin(), runs.end(), [](const auto& r) { return r.text.rfind("the time", 0) == 0; });
  ASSERT_NE(newLine, runs.end()) << "the explicit break starts a line";
}

// A word wider than the whole rectangle starts a line of its own and breaks between characters
// (never inside one), each piece as long as fits; the words after it join its last piece.
TEST_F(TextDrawingTest, AWordWiderThanItsRectangleBreaksBetweenCharacters) {
  const auto measure = measureWith(library().font(kSize, FontLibrary::Weight::Regular));
  const std::string word = "Geschwindigkeits\u00fcberschreitung";
  const float width = measure(word) * 0.4f;
  const TextLayout::Box box{width, 400.0f, 32.0f, engine::Text::Alignment::UpperLeft};
  const auto runs = TextLayout::layout("Go " + word + " ok", Color::white(), box, measure);
  ASSERT_GE(runs.size(), 4u);
  EXPECT_EQ(runs.front().text, "Go");
  std::string rejoined;
  for (std::size_t i = 1; i < runs.size(); ++i) {
    EXPECT_LE(runs[i].width, width) << runs[i].text;
    EXPECT_FLOAT_EQ(runs[i].y, 32.0f * static_cast<float>(i));
    EXPECT_NE(static_cast<unsigned char>(runs[i].text.front()) & 0xC0, 0x80u) << "cut inside a character";
    if (i + 1 < runs.size()) {
      const std::string& next = runs[i + 1].text;
      const std::size_t firstLength = (static_cast<unsigned char>(next[0]) & 0x80) ? 2 : 1;
      EXPECT_GT(measure(runs[i].text + next.substr(0, firstLength)), width) << "a piece took less than fits";
    }
    rejoined += runs[i].text;
  }
  EXPECT_EQ(rejoined, word + " ok") << "the last piece keeps the line for the next word";
}

// The renderer's shrink: the widest word decides, and a text that fits keeps its size.
TEST_F(TextDrawingTest, FitScaleShrinksUntilTheWidestWordFits) {
  const auto measure = measureWith(library().font(kSize, FontLibrary::Weight::Regular));
  const float wide = measure("Purchase");
  EXPECT_NEAR(TextLayout::fitScale("Buy <color=red>Purchase</color> now", wide / 1.5f, measure), 1.0f / 1.5f, 1e-4f);
  EXPECT_FLOAT_EQ(TextLayout::fitScale("Purchase\n5000$", wide, measure), 1.0f);
  EXPECT_FLOAT_EQ(TextLayout::fitScale("Purchase", 0.0f, measure), 1.0f) << "no width: nothing to fit";
}

TEST_F(TextDrawingTest, MarkupColoursAndAlignmentHoldWithTheTrueTypeFont) {
  const auto measure = measureWith(library().font(kSize, FontLibrary::Weight::Regular));
  const Color base{0.9f, 0.9f, 0.9f, 1.0f};
  const struct {
    engine::Text::Alignment alignment;
    float right;   // where the line ends, as a share of the spare width
    float top;     // where it starts, as a share of the spare height
  } cases[] = {
      {engine::Text::Alignment::UpperLeft, 0.0f, 0.0f},
      {engine::Text::Alignment::MiddleCenter, 0.5f, 0.5f},
      {engine::Text::Alignment::LowerRight, 1.0f, 1.0f},
  };
  for (const auto& c : cases) {
    const TextLayout::Box box{600.0f, 100.0f, 33.0f, c.alignment};
    const auto runs = TextLayout::layout("<color=red>3</color> / <color=#00ff00>5</color>", base, box, measure);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].color, Color::red());
    EXPECT_EQ(runs[1].color, base);
    EXPECT_EQ(runs[1].text, " / ");
    EXPECT_EQ(runs[2].color, (Color{0, 1, 0, 1}));
    const float lineWidth = measure("3 / 5");
    EXPECT_NEAR(runs[0].x, (600.0f - lineWidth) * c.right, 0.01f);
    EXPECT_NEAR(runs[2].x + runs[2].width, runs[0].x + lineWidth, 0.01f) << "runs follow each other";
    EXPECT_NEAR(runs[0].y, (100.0f - 33.0f) * c.top, 0.01f);
  }
}

TEST_F(TextDrawingTest, AMissingFontFileGivesOneErrorLineAndTheBuiltInFont) {
  FontLibrary& fonts = library("/nonexistent/fonts");
  EXPECT_TRUE(fonts.builtIn());
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.count("UI font '/nonexistent/fonts/DejaVuSans.ttf' is missing; texts use the built-in font"), 1);
  ImFont& font = fonts.font(40.0f, FontLibrary::Weight::Bold);
  const auto measure = measureWith(font);
  EXPECT_FLOAT_EQ(measure("iiii"), measure("WWWW")) << "the built-in font is monospace";
  EXPECT_FALSE(fonts.bakeRequested());
  EXPECT_EQ(log.errorCount(), 1);
}

}  // namespace
