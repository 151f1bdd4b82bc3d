/*
 * Checks how ScrollRect turns a normalized position into a movement of its content and back. The
 * fixture builds a view with a larger content as its child, and setNormalizedPosition shifts that
 * content's anchoredPosition. On each axis 0 shows the left or bottom end and 1 the right or top
 * end. The tests compare edges in screen pixels and offsets in canvas units.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::RectTransform;
using engine::ScrollRect;

// A 200 × 100 view over a 400 × 500 content hanging from the view's top-left corner, on a
// canvas of 2 pixels per unit.
class ScrollRectTest : public testing_support::EngineFixture {
 protected:
  ScrollRectTest() {
    engine::GameObject& canvas = ui_test::canvas();
    canvas.addComponent<engine::CanvasScaler>().setReferenceResolution({640, 360});
    view = &ui_test::element(canvas, "LogView", {100, 100, 200, 100});
    content = &engine::GameObject::create("Content", &view->gameObject().transform()).addComponent<RectTransform>();
    // Anchor and pivot both sit in the top-left corner, so an anchoredPosition of (0, 0) shows the
    // top-left part. Scrolling down raises y and scrolling right lowers x. The content exceeds the
    // view by 200 units across and 400 down.
    content->setAnchorMin({0, 1});
    content->setAnchorMax({0, 1});
    content->setPivot({0, 1});
    content->setSizeDelta({400, 500});
    scroll = &view->gameObject().addComponent<ScrollRect>();
    scroll->setContent(content);
  }
  RectTransform* view;
  RectTransform* content;
  ScrollRect* scroll;
};

TEST_F(ScrollRectTest, NormalizedPositionPicksTheShownPartPerAxis) {
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f) << "hung from the top: the top shows";
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.0f);

  scroll->setNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(content->screenRect().y, view->screenRect().y) << "bottom edges meet";
  scroll->setNormalizedPosition({1, 1});
  EXPECT_FLOAT_EQ(content->screenRect().max().y, view->screenRect().max().y) << "top edges meet";
  EXPECT_FLOAT_EQ(content->screenRect().max().x, view->screenRect().max().x) << "right edges meet";

  // A y of 0.25 is three quarters of the way down from the top, so the content moves up by 0.75 *
  // 400 = 300 units.
  scroll->setNormalizedPosition({0.5f, 0.25f});
  EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0.25f, 1e-5f);
  EXPECT_NEAR(content->anchoredPosition().y, 300.0f, 1e-3f) << "0.75 of the 400 hidden units";

  scroll->setNormalizedPosition({7, -1});
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1.0f) << "clamped";
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f) << "clamped";
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(ScrollRectTest, AxesWithScrollingOffStayPut) {
  // The switch is per axis: x ignores the requested 1 and keeps its offset, while y still scrolls
  // to the bottom.
  scroll->setHorizontal(false);
  scroll->setNormalizedPosition({1, 0});
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f);
}

TEST_F(ScrollRectTest, WithoutContentItSaysSoAndMovesNothing) {
  scroll->setContent(nullptr);
  scroll->setNormalizedPosition({0, 0});
  // Without content the position reads as zero on both axes, and setting and reading together log
  // a single message.
  EXPECT_EQ(scroll->normalizedPosition(), (engine::Vector2{0, 0}));
  EXPECT_EQ(log.countContaining("ScrollRect on 'LogView' has no content"), 1);
}

}  // namespace
