/*
 * Checks the fill cycle of a WifiSignalAnimation: steps of 0.03 per frame, a drop to empty, a
 * rest, then the next round. The constructor sets the time scale and loads the scene, so each test
 * begins with the loop started and the icon empty. Every test runs at both normal and nearly
 * stopped time with the same expected values.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"
#include "ui/UiTestScene.h"
#include "ui/WifiSignalAnimation.h"

namespace {

using Ravelin::WifiSignalAnimation;

class WifiSignalAnimationTest : public testing_support::EngineFixture,
                                public testing::WithParamInterface<float> {
 protected:
  WifiSignalAnimationTest() {
    engine::Time::setTimeScale(GetParam());
    loadSceneNow("StartupLoading", [&] {
      engine::GameObject& object = ui_test::element(ui_test::canvas(), "WifiIcon");
      auto& image = object.addComponent<engine::Image>();
      auto& animation = object.addComponent<WifiSignalAnimation>();
      animation.wifiSprite = engine::Ref<engine::Image>(image);
      icon = engine::Ref<engine::Image>(image);
    });
  }

  float fill() const { return icon->fillAmount(); }

  engine::Ref<engine::Image> icon;
};

// The icon steps per frame and rests in real time, so a pause does not slow it.
TEST_P(WifiSignalAnimationTest, FillsInThirtyFourFramesThenRestsEmptyForHalfASecond) {
  EXPECT_EQ(log.count("Started"), 1);
  EXPECT_EQ(fill(), 0.0f);
  for (int frame = 1; frame <= 33; ++frame) {
    runFrames(1);
    ASSERT_NEAR(fill(), 0.03f * frame, 1e-4f) << frame;
  }
  runFrames(1);
  // After 33 steps the fill is 0.99, and the next frame empties the icon instead of going past 1.
  EXPECT_EQ(fill(), 0.0f);
  // A rest in scaled time would last 50 s at a scale of 0.01, and the refill check below would
  // fail.
  runFrames(29);  // 0.5 s at 60 frames per second, less the frame that resumes
  EXPECT_EQ(fill(), 0.0f);
  runFrames(2);
  EXPECT_NEAR(fill(), 0.03f, 1e-4f);
}

TEST_P(WifiSignalAnimationTest, ShowingTheIconAgainRestartsItFromEmpty) {
  runFrames(10);
  icon->gameObject().setActive(false);
  runFrames(3);
  EXPECT_NEAR(fill(), 0.3f, 1e-4f);
  icon->gameObject().setActive(true);
  EXPECT_EQ(fill(), 0.0f);
  EXPECT_EQ(log.count("Started"), 2);
  runFrames(1);
  EXPECT_NEAR(fill(), 0.03f, 1e-4f);
}

TEST_P(WifiSignalAnimationTest, DisablingOnlyTheComponentStopsItWithoutASecondLoopOnReturn) {
  runFrames(5);
  auto* animation = icon->gameObject().getComponent<WifiSignalAnimation>();
  animation->setEnabled(false);
  runFrames(3);
  EXPECT_NEAR(fill(), 0.15f, 1e-4f);
  animation->setEnabled(true);
  runFrames(2);
  // Two steps from empty. A leftover first loop would add its own steps and give 0.12, and
  // resuming the old fill would give 0.21.
  EXPECT_NEAR(fill(), 0.06f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, WifiSignalAnimationTest, testing::Values(1.0f, 0.01f));

}  // namespace
