/*
 * Plays simulated rewarded videos and checks that the reward comes only when the video runs to its
 * end. A full run gives Opened, Reward, Closed in that order; leaving early gives Opened and
 * Closed. The length is counted in real seconds, so the time scale must not stretch it.
 */
#include <vector>

#include <gtest/gtest.h>

#include "AdSdkFixture.h"
#include "platform/ads_sdk/RewardedVideoAd.h"

namespace {

using engine::AdErrorCode;
using engine::AdEventType;
using engine::RewardedVideoAd;

class RewardedVideoAdTest : public ads_test::AdSdkFixture {
 protected:
  void SetUp() override { RewardedVideoAd::setCallback(recorder(events)); }
  std::vector<AdEventType> kinds() const {
    std::vector<AdEventType> out;
    for (const auto& e : events) out.push_back(e.event);
    return out;
  }
  std::vector<ads_test::Received> events;
};

TEST_F(RewardedVideoAdTest, OpensThenRewardsAndClosesAfterItsRealDuration) {
  struct Case {
    float timeScale;
    double seconds;
  };
  start();
  // The second case would pass only 0.029 s of game time in its first 2.9 s, so it fails if the
  // countdown uses scaled time. The third has no length at all: it is still visible right after
  // show() and finishes within the frames that follow.
  for (Case c : {Case{1.0f, 3.0}, Case{0.01f, 3.0}, Case{1.0f, 0.0}}) {
    SCOPED_TRACE(c.timeScale);
    events.clear();
    engine::AdNetworkSimulation sim;
    sim.rewardedVideoSeconds = c.seconds;
    engine::AdSdk::setSimulation(sim);
    engine::Time::setTimeScale(c.timeScale);
    ASSERT_TRUE(RewardedVideoAd::isLoaded());
    RewardedVideoAd::show();
    EXPECT_TRUE(RewardedVideoAd::view().visible);
    EXPECT_DOUBLE_EQ(RewardedVideoAd::view().secondsLeft, c.seconds);
    if (c.seconds > 0) {
      // Stops 0.1 s short of the end to prove that no reward comes early; the 0.02 tolerance below
      // leaves room for whole frames.
      runSeconds(c.seconds - 0.1);
      EXPECT_EQ(kinds(), std::vector<AdEventType>{AdEventType::Opened});
      EXPECT_TRUE(RewardedVideoAd::view().visible);
      EXPECT_NEAR(RewardedVideoAd::view().secondsLeft, 0.1, 0.02);
    }
    runSeconds(0.2);
    EXPECT_EQ(kinds(), (std::vector<AdEventType>{AdEventType::Opened, AdEventType::Reward,
                                                 AdEventType::Closed}));
    EXPECT_FALSE(RewardedVideoAd::view().visible);
  }
}

TEST_F(RewardedVideoAdTest, LeavingEarlyClosesWithoutAReward) {
  start();
  ASSERT_TRUE(RewardedVideoAd::isLoaded());
  RewardedVideoAd::show();
  runSeconds(1.0);
  RewardedVideoAd::close();
  // Runs on well after the close, so a reward left pending would show up here.
  runSeconds(10.0);
  EXPECT_EQ(kinds(), (std::vector<AdEventType>{AdEventType::Opened, AdEventType::Closed}));
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(RewardedVideoAdTest, ShowWithoutALoadedVideoReportsNotLoaded) {
  engine::AdNetworkSimulation sim;
  sim.rewardedVideo.afterSeconds = 2.0;
  start(sim);
  EXPECT_FALSE(RewardedVideoAd::isLoaded());
  RewardedVideoAd::show();
  runFrames(1);
  // The failed poll above raised no event; the only one comes from show().
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].event, AdEventType::Error);
  EXPECT_EQ(events[0].code, AdErrorCode::NotLoaded);
  EXPECT_FALSE(RewardedVideoAd::view().visible);
}

}  // namespace
