/*
 * Checks where a panel with a UiAnimationHandler starts when it is shown, how it glides and where
 * it comes to rest. Showing the panel triggers the glide and already takes its first step, so the
 * tests set the GameSettings values and the time scale before the panel is activated. Positions
 * are read from the RectTransform and compared with kRest, the place given to the panel when the
 * scene is built. Some tests follow the glide over time, while others stretch it to 1000 s to read
 * the starting offset alone.
 */
#include <cmath>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "foundation/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"
#include "ui/AnimationStyle.h"
#include "ui/EffectControl.h"
#include "ui/UiAnimationHandler.h"
#include "ui/UiTestScene.h"

namespace {

using Ravelin::GameSettings;
using Ravelin::Utilities::AnimationStyle;
using Ravelin::Utilities::UiAnimationHandler;

constexpr engine::Vector2 kRest{50, 20};

class UiAnimationHandlerTest : public testing_support::EngineFixture {
 protected:
  /// Loads a scene whose "Panel" rests at kRest and slides in with `style`.
  void loadPanel(AnimationStyle style, bool active = true) {
    loadSceneNow("Menu", [&] {
      engine::GameObject& panelObject = ui_test::element(ui_test::canvas(), "Panel", kRest);
      panelObject.addComponent<UiAnimationHandler>().animationStyle = style;
      panelObject.setActive(active);
      panel = engine::Ref<engine::GameObject>(panelObject);
      rect = engine::Ref<engine::RectTransform>(panelObject.getComponent<engine::RectTransform>());
    });
  }

  engine::Vector2 at() const { return rect->anchoredPosition(); }

  /// Re-shows the panel and returns where it starts, relative to its resting place, with a
  /// glide so slow that the first step hardly moves it.
  engine::Vector2 startOffsetOfNextShow() {
    // The glide is triggered by the change from inactive to active, so the panel is hidden first.
    // The offset is added to the panel's current position, so the result is a pure style offset
    // only if the panel stands at kRest before the call.
    panel->setActive(false);
    panel->setActive(true);
    return at() - kRest;
  }

  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::RectTransform> rect;
};

TEST_F(UiAnimationHandlerTest, WithTheSwitchOffAPanelShowsWhereItIs) {
  // The switch is not touched here, so this test relies on it being off by default.
  loadPanel(AnimationStyle::FromLeft);
  EXPECT_EQ(at(), kRest);
  EXPECT_EQ(startOffsetOfNextShow(), engine::Vector2{});
}

// The default glide at normal speed, and while paused, when it steps 0.02 s of tween time per
// 0.02 s of real time (on a device drawing a frame every 0.02 s).
struct GlideCase {
  float timeScale;
  double frameSeconds;
};

class UiAnimationGlideTest : public UiAnimationHandlerTest,
                             public testing::WithParamInterface<GlideCase> {};

TEST_P(UiAnimationGlideTest, APanelSlidesInFromItsSideAndRestsExactlyAfterItsDuration) {
  const GlideCase c = GetParam();
  GameSettings::SetIsShowUiAnimation(true);
  engine::Time::setTimeScale(c.timeScale);
  loadPanel(AnimationStyle::FromLeft);
  // One step is taken inside the enabling: the panel is already a little way in.
  EXPECT_LT(at().x, kRest.x - 250.0f);
  EXPECT_GT(at().x, kRest.x - 300.0f);
  EXPECT_EQ(at().y, kRest.y);

  float lastX = at().x;
  runSeconds(0.1, c.frameSeconds);
  EXPECT_GT(at().x, lastX);
  // About halfway through the 300 units after 0.1 s. The wide tolerance allows for the step taken
  // on enabling and for the two frame lengths.
  EXPECT_NEAR(at().x, kRest.x - 150.0f, 40.0f);
  lastX = at().x;
  runSeconds(0.06, c.frameSeconds);
  EXPECT_GT(at().x, lastX);
  // Still short of rest after 0.16 s, while the check after 0.26 s demands the exact resting
  // place, with no rounding left over from the steps.
  EXPECT_LT(at().x, kRest.x);
  runSeconds(0.1, c.frameSeconds);
  EXPECT_EQ(at(), kRest);
  runSeconds(0.5, c.frameSeconds);
  EXPECT_EQ(at(), kRest);
}

// The slow case needs 0.02 s frames because its tween step is a fixed 0.02 s. At 60 frames per
// second the glide would advance 1.2 s per real second, and the timed checks would no longer fit
// both cases.
INSTANTIATE_TEST_SUITE_P(TimeScales, UiAnimationGlideTest,
                         testing::Values(GlideCase{1.0f, 1.0 / 60.0}, GlideCase{0.01f, 0.02}));

TEST_F(UiAnimationHandlerTest, EachStyleStartsAtItsOffset) {
  GameSettings::SetIsShowUiAnimation(true);
  // One frame is a tiny share of 1000 s, so the first step stays well inside the 0.5 tolerance
  // used below.
  GameSettings::SetUiAnimationDuration(1000.0f);
  const std::pair<AnimationStyle, engine::Vector2> cases[] = {
      {AnimationStyle::FromLeft, {-300, 0}},      {AnimationStyle::FromRight, {300, 0}},
      {AnimationStyle::FromTop, {0, 300}},        {AnimationStyle::FromBottom, {0, -300}},
      {AnimationStyle::FromTopLeft, {-300, 300}}, {AnimationStyle::FromTopRight, {300, 300}},
      {AnimationStyle::FromBottomLeft, {-300, -300}},
      {AnimationStyle::FromBottomRight, {300, -300}},
  };
  // Loaded inactive, so that no glide runs before the loop has chosen a style.
  loadPanel(AnimationStyle::FromLeft, false);
  for (const auto& [style, offset] : cases) {
    SCOPED_TRACE(static_cast<int>(style));
    panel->getComponent<UiAnimationHandler>()->animationStyle = style;
    // The previous case left the panel near its own starting point. Without this reset the offsets
    // would add up: FromRight after FromLeft would start near kRest instead of 300 to its right.
    rect->setAnchoredPosition(kRest);
    const engine::Vector2 start = startOffsetOfNextShow();
    EXPECT_NEAR(start.x, offset.x, 0.5f);
    EXPECT_NEAR(start.y, offset.y, 0.5f);
  }
}

TEST_F(UiAnimationHandlerTest, ARandomPanelComesFromOneOfTheEightSidesAndNotAlwaysTheSame) {
  GameSettings::SetIsShowUiAnimation(true);
  GameSettings::SetUiAnimationDuration(1000.0f);
  loadPanel(AnimationStyle::Random, false);
  std::set<std::pair<int, int>> sides;
  for (int show = 0; show < 12; ++show) {
    rect->setAnchoredPosition(kRest);
    const engine::Vector2 start = startOffsetOfNextShow();
    // Reduces each axis to -1, 0 or 1, so a start near (-300, 300) becomes (-1, 1) and the small
    // first step does not create extra sides in the set.
    const int dx = static_cast<int>(std::lround(start.x / 300.0f));
    const int dy = static_cast<int>(std::lround(start.y / 300.0f));
    EXPECT_TRUE(dx != 0 || dy != 0);
    sides.insert({dx, dy});
  }
  EXPECT_GT(sides.size(), 2u);
  // The drawn side is not written back to the field; otherwise every later show would repeat the
  // first draw.
  EXPECT_EQ(panel->getComponent<UiAnimationHandler>()->animationStyle, AnimationStyle::Random);
}

TEST_F(UiAnimationHandlerTest, APanelHiddenMidGlideStartsFromWhereItWasAndStillEndsAtRest) {
  GameSettings::SetIsShowUiAnimation(true);
  loadPanel(AnimationStyle::FromBottom);
  runSeconds(0.1);
  const engine::Vector2 stoppedAt = at();
  panel->setActive(false);
  runSeconds(0.5);
  EXPECT_EQ(at(), stoppedAt);  // the glide ended with the panel

  panel->setActive(true);
  // The new glide starts 300 below the point where the old one stopped, not 300 below kRest.
  // Stopped at y = -130, for example, the panel has to reappear below -380, yet it still ends at
  // kRest.
  EXPECT_LT(at().y, stoppedAt.y - 250.0f);
  runSeconds(0.3);
  EXPECT_EQ(at(), kRest);
}

TEST_F(UiAnimationHandlerTest, TheRestingPlaceIsTheOneRecordedAtCreation) {
  GameSettings::SetIsShowUiAnimation(true);
  loadPanel(AnimationStyle::FromTop);
  runSeconds(0.3);
  panel->setActive(false);
  // Moves only the starting point of the next glide; the target remains the recorded place.
  rect->setAnchoredPosition({400, 400});  // a later layout change
  panel->setActive(true);
  runSeconds(0.3);
  EXPECT_EQ(at(), kRest);
}

TEST_F(UiAnimationHandlerTest, AZeroDurationPutsThePanelAtRestAtOnce) {
  GameSettings::SetIsShowUiAnimation(true);
  GameSettings::SetUiAnimationDuration(0.0f);
  loadPanel(AnimationStyle::FromRight);
  // Checked without running a frame, so the panel has to arrive during the enabling itself.
  EXPECT_EQ(at(), kRest);
}

TEST_F(UiAnimationHandlerTest, ThePanelDistanceComesFromTheSettings) {
  GameSettings::SetIsShowUiAnimation(true);
  GameSettings::SetUiAnimationDistance(120);
  GameSettings::SetUiAnimationDuration(1000.0f);
  loadPanel(AnimationStyle::FromRight);
  // With kRest.x at 50, the panel starts near x = 170.
  EXPECT_NEAR(at().x - kRest.x, 120.0f, 0.5f);
}

TEST_F(UiAnimationHandlerTest, AnElementWithoutARectTransformIsReportedOnce) {
  GameSettings::SetIsShowUiAnimation(true);
  loadSceneNow("Menu", [] {
    engine::GameObject::create("Loose", &ui_test::canvas().transform())
        .addComponent<UiAnimationHandler>();
  });
  runSeconds(0.3);
  // The wait covers many frames, so an error repeated on each of them would raise the count above
  // one.
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(UiAnimationHandlerTest, TheTweenStepFollowsTheTimeScale) {
  runFrames(1);
  EXPECT_FLOAT_EQ(Ravelin::Utilities::EffectControl::getElapsedTime(), static_cast<float>(kFrame));
  engine::Time::setTimeScale(0.49f);
  runFrames(1);
  // At this scale the step is a flat 0.02 s rather than 0.49 of a frame, which keeps panels moving
  // while the game is slowed or paused.
  EXPECT_FLOAT_EQ(Ravelin::Utilities::EffectControl::getElapsedTime(), 0.02f);
}

}  // namespace
