/*
 * Checks how anchors, pivot, offset, size delta and canvas scale combine into a pixel rectangle on
 * the screen, measured from the lower-left corner with y upwards. A table of PlacementCase values
 * runs through one parameterised test, which builds a canvas, places one element and compares
 * screenRect() and rect() with the expected result. The later tests build small scenes by hand for
 * nesting, transforms, hit testing, capture scale and safe insets. Screen is static state shared
 * by the canvases, and tests that set no size count on 1280 × 720.
 */
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Screen;
using engine::Vector2;

using ui_test::expectRect;

// Settings for a CanvasScaler: the resolution the layout was drawn for, and the blend between the
// width ratio (0) and the height ratio (1).
struct Scaler {
  Vector2 reference;
  float match;
};

struct PlacementCase {
  // Becomes part of the gtest test name, so it must be unique in the table and free of spaces and
  // punctuation.
  std::string name;
  Vector2 screen;
  // Empty means no CanvasScaler is added, which leaves one canvas unit equal to one pixel.
  std::optional<Scaler> scaler;
  // Offsets and sizes are in canvas units, anchors and pivot in fractions of a rectangle.
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // In screen pixels, after the canvas scale has been applied.
  Rect expectedScreen;
};

// gtest prints a failing parameter through this operator, so the report shows the case name rather
// than raw bytes.
std::ostream& operator<<(std::ostream& o, const PlacementCase& c) { return o << c.name; }

class RectTransformPlacement : public testing_support::EngineFixture,
                               public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectTransformPlacement, LandsOnTheExpectedScreenRect) {
  const PlacementCase& c = GetParam();
  Screen::setSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
  GameObject& root = ui_test::canvas();
  if (c.scaler) {
    auto& scaler = root.addComponent<engine::CanvasScaler>();
    scaler.setReferenceResolution(c.scaler->reference);
    scaler.setMatchWidthOrHeight(c.scaler->match);
  }
  auto& rt = GameObject::create("Element", &root.transform()).addComponent<RectTransform>();
  rt.setAnchorMin(c.anchorMin);
  rt.setAnchorMax(c.anchorMax);
  rt.setPivot(c.pivot);
  rt.setAnchoredPosition(c.anchoredPosition);
  rt.setSizeDelta(c.sizeDelta);

  expectRect(rt.screenRect(), c.expectedScreen, c.name);
  const float scale = root.getComponent<engine::Canvas>()->scaleFactor();
  const Rect local = rt.rect();
  // Ties the two rectangles together: at scale 2 a local width of 100 must appear as 200 pixels.
  EXPECT_NEAR(local.width * scale, c.expectedScreen.width, 1e-3f) << "rect() is in canvas units";
  // The pivot is the local origin, so a 100 wide element with a centred pivot starts at x = -50,
  // and one with pivot x = 0 starts at 0.
  EXPECT_NEAR(local.x, -c.pivot.x * local.width, 1e-3f) << "rect() is relative to the pivot";
  EXPECT_EQ(log.errorCount(), 0);
}

const Vector2 kCenter{0.5f, 0.5f};

// Worked cases: with margins, the anchors span 1280 and the size delta of -40 leaves 1240,
// starting at 20. Matching the width gives 1600 / 800 = 2, so the right edge is at 1600 - 20 =
// 1580 and x is 1580 - 200 = 1380. The half match blends the ratios 2 and 0.5 as logarithms,
// giving exactly 1, where a plain average would give 1.25.
INSTANTIATE_TEST_SUITE_P(
    AnchorsPivotAndScaler, RectTransformPlacement,
    ::testing::Values(
        PlacementCase{"DefaultsSitInTheMiddle", {1280, 720}, {}, kCenter, kCenter, kCenter, {}, {100, 100},
                      {590, 310, 100, 100}},
        PlacementCase{"StretchedAnchorsFillTheScreen", {1280, 720}, {}, {0, 0}, {1, 1}, kCenter, {}, {},
                      {0, 0, 1280, 720}},
        PlacementCase{"StretchedWithMarginsKeepsTheMargins", {1280, 720}, {}, {0, 0.5f}, {1, 0.5f}, kCenter, {},
                      {-40, 60}, {20, 330, 1240, 60}},
        PlacementCase{"TopLeftPivotHangsFromTheCorner", {1280, 720}, {}, {0, 1}, {0, 1}, {0, 1}, {10, -20},
                      {200, 50}, {10, 650, 200, 50}},
        PlacementCase{"ScalerDoublesOnATwiceAsLargeScreen", {2560, 1440}, Scaler{{1280, 720}, 0}, kCenter,
                      kCenter, kCenter, {}, {100, 100}, {1180, 620, 200, 200}},
        PlacementCase{"MatchWidthScalesByTheWidth", {1600, 900}, Scaler{{800, 600}, 0}, {1, 0}, {1, 0}, {1, 0},
                      {-10, 10}, {100, 50}, {1380, 20, 200, 100}},
        PlacementCase{"MatchHeightScalesByTheHeight", {1600, 900}, Scaler{{800, 600}, 1}, kCenter, kCenter,
                      kCenter, {}, {100, 100}, {725, 375, 150, 150}},
        PlacementCase{"HalfMatchBlendsLogarithmically", {1600, 300}, Scaler{{800, 600}, 0.5f}, kCenter, kCenter,
                      kCenter, {}, {100, 100}, {750, 100, 100, 100}}),
    [](const auto& info) { return info.param.name; });

class RectTransformTest : public testing_support::EngineFixture {};

TEST_F(RectTransformTest, ChildrenLayOutInTheirParentsRectThroughTheChain) {
  GameObject& root = ui_test::canvas();
  auto& scaler = root.addComponent<engine::CanvasScaler>();
  scaler.setReferenceResolution({640, 360});  // 1280 × 720 screen: 2 pixels per unit
  auto& panel = GameObject::create("LeftHalf", &root.transform()).addComponent<RectTransform>();
  panel.setAnchorMin({0, 0});
  panel.setAnchorMax({0.5f, 1});
  // Zero replaces the default 100 × 100 size, which would be added to the anchored half and push
  // the panel past it.
  panel.setSizeDelta({0, 0});
  auto& badge = GameObject::create("Badge", &panel.gameObject().transform()).addComponent<RectTransform>();
  badge.setAnchorMin({1, 1});
  badge.setAnchorMax({1, 1});
  badge.setPivot({1, 1});
  badge.setSizeDelta({50, 20});

  expectRect(panel.screenRect(), {0, 0, 640, 720}, "panel");
  // The panel's top-right corner is at (640, 720); the badge measures 50 × 20 units, or 100 × 40
  // pixels, and hangs from that corner at (540, 680).
  expectRect(badge.screenRect(), {540, 680, 100, 40}, "badge at the panel's top-right");
  // The pivot was left at the centre, so the 320 × 360 rectangle begins at minus half its size.
  expectRect(panel.rect(), {-160, -180, 320, 360}, "panel in canvas units");

  // An object without a RectTransform in between is see-through.
  GameObject& group = GameObject::create("Group", &panel.gameObject().transform());
  badge.gameObject().transform().setParent(&group.transform(), false);
  expectRect(badge.screenRect(), {540, 680, 100, 40}, "badge through a plain object");
}

TEST_F(RectTransformTest, TransformOffsetMovesAndLocalScaleGrowsAboutThePivot) {
  GameObject& root = ui_test::canvas();
  auto& box = GameObject::create("Box", &root.transform()).addComponent<RectTransform>();
  auto& inner = ui_test::element(box.gameObject(), "Inner", {0, 0, 10, 10});

  // The box keeps its defaults, 100 × 100 in the middle at (590, 310), and the local position is
  // added on top: (600, 305).
  box.transform().setLocalPosition({10, -5, 0});
  expectRect(box.screenRect(), {600, 305, 100, 100}, "moved by the transform");

  // The pivot stays at (650, 355) while the half size grows from 50 to 100, which puts the corner
  // at (550, 255).
  box.transform().setLocalScale({2, 2, 1});
  expectRect(box.screenRect(), {550, 255, 200, 200}, "scaled about the centre pivot");
  expectRect(inner.screenRect(), {550, 255, 20, 20}, "children scale with it");
  // The canvas scale is 1 here, so the 2 comes from the parent's local scale alone.
  EXPECT_EQ(inner.screenScale(), (Vector2{2, 2}));
}

// The box covers 100 to 150 by 200 to 240, with the upper ends excluded, so two boxes sharing an
// edge never both claim a point on it.
TEST_F(RectTransformTest, ContainsScreenPointIncludesLowEdgesOnly) {
  auto& rt = ui_test::element(ui_test::canvas(), "Box", {100, 200, 50, 40});
  const struct {
    Vector2 point;
    bool inside;
  } cases[] = {{{100, 200}, true}, {{149.9f, 239.9f}, true}, {{150, 220}, false},
               {{120, 240}, false}, {{99.9f, 220}, false},   {{125, 220}, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(rt.containsScreenPoint(c.point), c.inside) << c.point.x << ", " << c.point.y;
  }
}

// A capture at 4x draws the same screen four times as dense: scaled and constant-pixel canvases
// both grow with it, so the UI covers the same share of the picture.
TEST_F(RectTransformTest, ACaptureScaleGrowsEveryCanvasWithThePicture) {
  Screen::setSize(320, 180);
  GameObject& scaled = ui_test::canvas("Scaled");
  // 320 / 640 gives half a pixel per unit, so the 100 × 40 badge covers 50 × 20. The capture
  // raises the width to 1280 and the factor to 2.
  scaled.addComponent<engine::CanvasScaler>().setReferenceResolution({640, 360});
  auto& half = ui_test::element(scaled, "Badge", {0, 0, 100, 40});
  auto& plain = ui_test::element(ui_test::canvas("Plain"), "Banner", {10, 10, 32, 5});
  expectRect(half.screenRect(), {0, 0, 50, 20}, "scaled, on the screen");
  Screen::setCaptureScale(4);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  expectRect(half.screenRect(), {0, 0, 200, 80}, "scaled, in the capture");
  expectRect(plain.screenRect(), {40, 40, 128, 20}, "constant pixel size, in the capture");
  // A scale of zero falls back to 1, which returns the screen to its own size.
  Screen::setCaptureScale(0);
  EXPECT_EQ(Screen::captureScale(), 1);
  expectRect(plain.screenRect(), {10, 10, 32, 5}, "constant pixel size, on the screen again");
}

// A notch and rounded corners: root canvases, scaled or not, lay out inside the safe insets, so a
// corner-anchored button keeps clear of them.
TEST_F(RectTransformTest, RootCanvasesLayOutInsideTheSafeInsets) {
  Screen::setSize(1000, 500);
  Screen::setSafeInsets({40, 10, 60, 20});  // left, top, right, bottom; safe 900 × 470
  GameObject& scaled = ui_test::canvas("Scaled");
  scaled.addComponent<engine::CanvasScaler>().setReferenceResolution({450, 235});  // 2 pixels a unit
  auto& corner = GameObject::create("TopRight", &scaled.transform()).addComponent<RectTransform>();
  corner.setAnchorMin({1, 1});
  corner.setAnchorMax({1, 1});
  corner.setPivot({1, 1});
  corner.setSizeDelta({30, 20});
  auto& plain = ui_test::element(ui_test::canvas("Plain"), "BottomLeft", {0, 0, 10, 10});
  // The safe area's top-right corner is (1000 - 60, 500 - 10) = (940, 490); 60 × 40 pixels back
  // from it is (880, 450).
  expectRect(corner.screenRect(), {880, 450, 60, 40}, "scaled, top-right inside the insets");
  expectRect(plain.screenRect(), {40, 20, 10, 10}, "constant pixel size, bottom-left inside the insets");

  Screen::setSafeInsets({-5, 0, 0, 0});
  expectRect(plain.screenRect(), {0, 0, 10, 10}, "a negative inset counts as none");
  // Left and right together take the full width of 1000. The call is refused and the earlier
  // insets stay in force; the error count covers both of these calls.
  Screen::setSafeInsets({600, 0, 400, 0});
  EXPECT_EQ(log.errorCount(), 1);
  expectRect(plain.screenRect(), {0, 0, 10, 10}, "insets leaving no screen are refused");
}

TEST_F(RectTransformTest, ScreenAndScalerRefuseNonsenseWithOneErrorEach) {
  // One bad dimension rejects the whole call: the valid height of 480 is not taken either.
  Screen::setSize(0, 480);
  EXPECT_EQ(Screen::width(), 1280);
  EXPECT_EQ(Screen::height(), 720);
  auto& scaler = ui_test::canvas().addComponent<engine::CanvasScaler>();
  scaler.setReferenceResolution({-1, 600});
  EXPECT_EQ(scaler.referenceResolution(), (Vector2{800, 600}));
  // Too large a match ends up at the upper limit, 1, and the NaN that follows leaves that value in
  // place.
  scaler.setMatchWidthOrHeight(1.5f);
  EXPECT_EQ(scaler.matchWidthOrHeight(), 1.0f);
  scaler.setMatchWidthOrHeight(std::nanf(""));
  EXPECT_EQ(scaler.matchWidthOrHeight(), 1.0f);
  EXPECT_EQ(log.errorCount(), 3);
}

}  // namespace
