/*
 * Builds small canvases from real UI components, turns them into a flat list of drawing primitives
 * and checks the order, kind, place, colour and size of what comes out. The fixture's collect()
 * makes a new list from the current scene on each call, so a test can change a component and
 * collect again; kinds() reduces that list to variant indices where only kind and order matter.
 * Elements are placed with y up from the bottom, while primitives have y down from the top, so
 * expected heights are subtracted from the screen height. The last test needs no scene and passes
 * single shapes to coverScreen.
 */
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Arrow.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasPrimitives.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "support/EngineFixture.h"
#include "platform/ui/UiScene.h"

namespace {

using engine::Color;
using engine::Image;
using engine::UiPrimitive;

// Passed to every collect() as the height that y is flipped against; the insets test sets its
// screen to the same 600, and its expected values depend on the two agreeing.
constexpr float kScreenHeight = 600.0f;

// Every character half its size wide.
class HalfEmMeasure : public engine::TextMeasure {
 public:
  // Makes text widths exact without a real font: five characters at size 20 give 5 * 20 * 0.5 =
  // 50.
  float width(std::string_view text, float size, bool) const override { return static_cast<float>(text.size()) * size * 0.5f; }
};

class CanvasPrimitivesTest : public testing_support::EngineFixture {
 protected:
  std::vector<UiPrimitive> collect() {
    std::vector<UiPrimitive> out;
    engine::CanvasPrimitives::collect({kScreenHeight, measure, nullptr}, out);
    return out;
  }
  // The kinds of the primitives in order, by their index in UiPrimitive.
  std::vector<std::size_t> kinds() {
    std::vector<std::size_t> k;
    for (const UiPrimitive& p : collect()) k.push_back(p.index());
    return k;
  }
  // Returns the component, so a test can go on to configure it or use its gameObject() as the
  // parent of a nested image.
  Image& image(engine::GameObject& parent, const std::string& name, engine::Rect r) {
    return ui_test::element(parent, name, r).gameObject().addComponent<Image>();
  }

  HalfEmMeasure measure;
};

// These are positions of the alternatives in UiPrimitive, so reordering that variant means
// changing them too, or the kind checks compare the wrong shapes.
constexpr std::size_t kRect = 0, kImage = 3, kPolygon = 5, kArc = 6, kText = 8, kShadow = 9;

TEST_F(CanvasPrimitivesTest, CanvasesDrawBackToFrontEachTreeDepthFirstShadowUnderItsFace) {
  // The front canvas is created first on purpose: creation order would put its arrow at the start,
  // and the expected list has it at the end.
  engine::GameObject& front = ui_test::canvas("Front", 5);
  engine::GameObject& back = ui_test::canvas("Back", 0);
  Image& panel = image(back, "Panel", {10, 10, 200, 100});
  panel.setShadow(true);
  // The sprite is what makes the badge come out as kImage; the panel has none and comes out as a
  // plain kRect.
  image(panel.gameObject(), "Badge", {5, 5, 20, 20}).setSprite(std::make_shared<engine::Sprite>("badge", nullptr));
  ui_test::element(front, "Pointer", {0, 0, 40, 40}).gameObject().addComponent<engine::Arrow>();
  Image& hidden = image(front, "Hidden", {0, 0, 10, 10});
  // Two separate ways to be left out: here the whole object is inactive, and below just the Image
  // component is disabled. Neither may add a primitive.
  hidden.gameObject().setActive(false);
  Image& off = image(front, "Off", {0, 0, 10, 10});
  off.setEnabled(false);
  // Back canvas first: the panel's shadow, its face, then its child badge. The arrow on the front
  // canvas accounts for both polygons.
  EXPECT_EQ(kinds(), (std::vector<std::size_t>{kShadow, kRect, kImage, kPolygon, kPolygon}));
}

TEST_F(CanvasPrimitivesTest, FilledImagesEmitTheirFilledPart) {
  struct Case {
    const char* what;
    Image::FillMethod method;
    int origin;
    float amount, ring;
    std::vector<std::size_t> expected;
  };
  // An amount of 0 must give an empty list, not a rectangle of no width. A radial fill with ring 0
  // is a pie made of polygons, while a ring thickness above 0 gives a single arc.
  for (const Case& c : {Case{"half from the left", Image::FillMethod::Horizontal, 0, 0.5f, 0, {kRect}},
                        Case{"nothing", Image::FillMethod::Horizontal, 0, 0.0f, 0, {}},
                        Case{"pie, a quarter", Image::FillMethod::Radial360, 0, 0.25f, 0, {kPolygon, kPolygon}},
                        Case{"ring, whole", Image::FillMethod::Radial360, 0, 1.0f, 0.25f, {kArc}}}) {
    SCOPED_TRACE(c.what);
    engine::GameObject& root = ui_test::canvas();
    Image& bar = image(root, "Bar", {100, 100, 200, 200});
    bar.setType(Image::Type::Filled);
    bar.setFillMethod(c.method);
    bar.setFillOrigin(c.origin);
    bar.setFillAmount(c.amount);
    bar.setRingThickness(c.ring);
    EXPECT_EQ(kinds(), c.expected);
    // collect() isn't told which canvas to draw, so this one has to be gone, with a frame run
    // after it, before the next case builds its own; a leftover bar would add its shapes to that
    // case's list.
    engine::destroy(root);
    runFrames(1);
  }
}

TEST_F(CanvasPrimitivesTest, AHorizontalFillFromTheRightKeepsItsRightPartWithYDown) {
  engine::GameObject& root = ui_test::canvas();
  Image& bar = image(root, "Bar", {100, 50, 200, 20});
  bar.setType(Image::Type::Filled);
  // Origin 1 keeps the right end. The bar spans x 100 to 300, and a quarter of its 200 is 50, so
  // 250 to 300 remains. The fill method is left at its default, which this test therefore relies
  // on being horizontal.
  bar.setFillOrigin(1);
  bar.setFillAmount(0.25f);
  const auto shapes = collect();
  ASSERT_EQ(shapes.size(), 1u);
  const auto& rect = std::get<engine::UiRect>(shapes[0]);
  EXPECT_FLOAT_EQ(rect.min.x, 250.0f);
  EXPECT_FLOAT_EQ(rect.max.x, 300.0f);
  // The bar reaches from 50 to 70 above the bottom, which is 530 to 550 measured from the top. The
  // flip swaps the edges: the upper one becomes min.y.
  EXPECT_FLOAT_EQ(rect.min.y, kScreenHeight - 70.0f) << "the top edge, measured down from the screen's top";
  EXPECT_FLOAT_EQ(rect.max.y, kScreenHeight - 50.0f);
}

// A shade over a root canvas, which lies inside the safe insets, covers the notch strips too;
// what stands on it keeps its place inside them.
TEST_F(CanvasPrimitivesTest, AShadeCoveringTheInsetsFillsTheScreenAndItsContentStaysInside) {
  engine::Screen::setSize(800, 600);
  engine::Screen::setSafeInsets({40, 10, 60, 20});  // left, top, right, bottom
  engine::GameObject& root = ui_test::canvas();
  auto& shadeRect = engine::GameObject::create("Shade", &root.transform()).addComponent<engine::RectTransform>();
  shadeRect.stretchToParent();
  Image& shade = shadeRect.gameObject().addComponent<Image>();
  image(shadeRect.gameObject(), "Face", {0, 0, 100, 40});
  for (const bool covers : {false, true}) {
    shade.setCoversInsets(covers);
    const auto shapes = collect();
    ASSERT_EQ(shapes.size(), 2u);
    const auto& drawn = std::get<engine::UiRect>(shapes[0]);
    const auto& face = std::get<engine::UiRect>(shapes[1]);
    // Inside the insets the shade runs from x 40 to 800 - 60 = 740 and from y 10 to 600 - 20 =
    // 580.
    const engine::Vector2 min = covers ? engine::Vector2{0, 0} : engine::Vector2{40, 10};
    const engine::Vector2 max = covers ? engine::Vector2{800, 600} : engine::Vector2{740, 580};
    EXPECT_EQ(drawn.min, min) << "covers the insets: " << covers;
    EXPECT_EQ(drawn.max, max) << "covers the insets: " << covers;
    // The face stands on the root's bottom edge, 20 above the screen's, and is 40 high, so its top
    // is 60 up. It must be the same in both passes, though its parent is drawn larger in the
    // second.
    EXPECT_EQ(face.min, (engine::Vector2{40, kScreenHeight - 60})) << "the content inside the insets";
  }
  // The insets are set through a static call and don't belong to the canvas, so they are put back
  // for whatever runs next.
  engine::Screen::setSafeInsets({});
}

TEST_F(CanvasPrimitivesTest, AButtonThatTakesNoTapsLooksGrey) {
  engine::GameObject& root = ui_test::canvas();
  Image& face = image(root, "Face", {0, 0, 100, 40});
  face.setColor({1.0f, 0.5f, 0.0f, 1.0f});
  auto& button = face.gameObject().addComponent<engine::Button>();
  EXPECT_EQ(std::get<engine::UiRect>(collect()[0]).color, (Color{1.0f, 0.5f, 0.0f, 1.0f}));
  button.setInteractable(false);
  // Only the button changed since the first collect(), so the grey is worked out while collecting.
  // All three colour channels end up equal and alpha stays 1.
  EXPECT_EQ(std::get<engine::UiRect>(collect()[0]).color, (Color{0.3f, 0.3f, 0.3f, 1.0f}));
}

TEST_F(CanvasPrimitivesTest, TextsBreakIntoRunsOnWholePixelsAndShrinkToFitAWord) {
  struct Case {
    const char* text;
    float width;
    std::size_t runs;
    float size;
  };
  // 20-pixel letters are 10 wide: "ab cd" is 50 wide.
  for (const Case& c : {Case{"ab cd", 100, 1, 20.0f}, Case{"ab cd", 30, 2, 20.0f}, Case{"abcdef", 50, 1, 20.0f * 50 / 60 * 0.97f}}) {
    SCOPED_TRACE(testing::Message() << c.text << " in " << c.width);
    engine::GameObject& root = ui_test::canvas();
    // The x of 0.3 puts the label off the pixel grid, so the whole-pixel check below has something
    // to round.
    auto& text = ui_test::element(root, "Label", {0.3f, 0, c.width, 100}).gameObject().addComponent<engine::Text>();
    text.setFontSize(20);
    text.setText(c.text);
    const auto shapes = collect();
    ASSERT_EQ(shapes.size(), c.runs);
    for (const UiPrimitive& p : shapes) {
      ASSERT_EQ(p.index(), kText);
      const auto& run = std::get<engine::UiTextRun>(p);
      EXPECT_FLOAT_EQ(run.at.x, std::round(run.at.x));
      EXPECT_NEAR(run.size, c.size, 1e-3f);
    }
    engine::destroy(root);
    runFrames(1);
  }
}

}  // namespace

namespace {

TEST(CanvasPrimitivesCover, OnlyAnOpaqueSquareRectangleOverTheWholeScreenHidesIt) {
  using engine::UiRect;
  struct Case {
    const char* what;
    UiPrimitive shape;
    bool covers;
  };
  const Color opaque{0.1f, 0.1f, 0.2f, 1.0f};
  // Each false case differs from the full-screen one in a single respect: alpha, corner radius,
  // one missing pixel column, or being an image, which doesn't count even with an opaque colour
  // and full bounds.
  for (const Case& c : {Case{"full screen", UiRect{{0, 0}, {800, 600}, opaque}, true},
                        Case{"beyond the edges", UiRect{{-5, -5}, {900, 700}, opaque}, true},
                        Case{"see-through", UiRect{{0, 0}, {800, 600}, {0, 0, 0, 0.5f}}, false},
                        Case{"rounded", UiRect{{0, 0}, {800, 600}, opaque, 8.0f}, false},
                        Case{"short of the right edge", UiRect{{0, 0}, {799, 600}, opaque}, false},
                        Case{"a picture", engine::UiImage{{0, 0}, {800, 600}, {0, 0}, {1, 1}, opaque}, false}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(engine::CanvasPrimitives::coverScreen({c.shape}, 800, 600), c.covers);
  }
}

}  // namespace
