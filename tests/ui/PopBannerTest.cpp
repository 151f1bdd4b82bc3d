/*
 * Drives a banner frame by frame from show() until it hides, sampling its scale on the way. The
 * fixture's constructor builds the banner on an inactive text object, so show() has to activate
 * it. Timing is measured by adding up kFrame, independently of the slowed time scale.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"
#include "ui/PopBanner.h"
#include "ui/UiTestScene.h"

namespace {

using Ravelin::PopBanner;

class PopBannerTest : public testing_support::EngineFixture {
 protected:
  PopBannerTest() {
    loadSceneNow("GamePlay", [&] {
      engine::GameObject& word = ui_test::text(ui_test::canvas(), "Parked").gameObject();
      word.setActive(false);
      banner = engine::Ref<PopBanner>(word.addComponent<PopBanner>());
    });
  }
  bool shown() const { return banner->gameObject().activeSelf(); }
  float scale() const { return banner->transform().localScale().x; }

  engine::Ref<PopBanner> banner;
};

// At the paused time scale of a finished level it swells past full size, settles at it and
// hides after its hold, all in real time.
TEST_F(PopBannerTest, ItPopsSettlesAndHidesOnRealTime) {
  engine::Time::setTimeScale(0.01f);
  banner->show();
  EXPECT_TRUE(shown());
  EXPECT_LT(scale(), 0.5f) << "starts small";
  float largest = 0.0f;
  double seconds = 0.0;
  // The 3 second cap ends the loop if the banner stays up, as it would if its hold ran on time
  // scaled by 0.01.
  while (shown() && seconds < 3.0) {
    runFrames(1);
    seconds += kFrame;
    if (shown()) largest = std::max(largest, scale());
    // One frame of grace after the pop, then the scale must be exactly 1 until it hides.
    if (seconds > banner->popSeconds + kFrame && shown()) {
      ASSERT_FLOAT_EQ(scale(), 1.0f) << seconds;
    }
  }
  EXPECT_NEAR(largest, 1.0f + banner->overshoot, 0.05f);
  EXPECT_NEAR(seconds, banner->holdSeconds, 2 * kFrame);

  banner->show();
  EXPECT_TRUE(shown()) << "shows again from the start";
  EXPECT_LT(scale(), 0.5f);
}

}  // namespace
