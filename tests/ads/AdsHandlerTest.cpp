/*
 * Tests which handler becomes the shared instance, what the ad placements log, and how long the
 * reward event lives. Handlers are created inside scene loads where their lifetime matters, and
 * the log counts show whether a handler was refused or a call stayed silent.
 */
#include <gtest/gtest.h>

#include "ads/AdsHandler.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Ravelin::AdsHandler;

class AdsHandlerTest : public testing_support::EngineFixture {
 protected:
  static AdsHandler& addHandler(const char* name) {
    return engine::GameObject::create(name).addComponent<AdsHandler>();
  }
};

TEST_F(AdsHandlerTest, TheFirstHandlerOfASceneRegistersAndASecondIsRefused) {
  AdsHandler* first = nullptr;
  loadSceneNow("Menu", [&] {
    first = &addHandler("Ads");
    // Created in the same scene while the first is still there, so it is refused with one error
    // line.
    addHandler("More Ads");
  });
  EXPECT_EQ(AdsHandler::Instance(), first);
  EXPECT_EQ(log.count("Already Instance defined"), 1);
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(AdsHandlerTest, TheNextScenesHandlerRegistersOnceTheOldOneIsGone) {
  loadSceneNow("Menu", [] { addHandler("Ads"); });
  AdsHandler* next = nullptr;
  loadSceneNow("Garage", [&] { next = &addHandler("Ads"); });
  // Would fail if the handler of the unloaded scene still held the place.
  EXPECT_EQ(AdsHandler::Instance(), next);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(AdsHandlerTest, OnlyTheStartupPlacementLeavesATrace) {
  AdsHandler& ads = addHandler("Ads");
  ads.showStartupAd();
  ads.showStartupAd();
  EXPECT_EQ(log.count("Show Start up AD"), 2);
  for (auto placement : {&AdsHandler::showGameCompleteAd, &AdsHandler::showGameFailAd,
                         &AdsHandler::showGamePauseAd, &AdsHandler::showBackToHomeAd,
                         &AdsHandler::showLoadingAd, &AdsHandler::showRewardedVideoAd}) {
    (ads.*placement)();
  }
  // Still the two startup lines, so the six calls above logged nothing.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(AdsHandlerTest, TheRewardEventIsAbsentUntilCreatedAndOutlivesTheScene) {
  EXPECT_FALSE(AdsHandler::rewardedVideoCompletionEvent->has_value());
  int first = 0, second = 0;
  // What a rewarded-video caller does: create if absent, replace the listeners, ask for the video.
  auto request = [](int& counter) {
    auto& event = *AdsHandler::rewardedVideoCompletionEvent;
    if (!event) event.emplace();
    event->removeAllListeners();
    event->add([&counter] { ++counter; });
  };
  loadSceneNow("GamePlay", [] { addHandler("Ads"); });
  request(first);
  request(second);
  // Leaves the handler's scene; the event is static, so it must still be there with its listener.
  loadSceneNow("GameComplete", [] {});

  ASSERT_TRUE(AdsHandler::rewardedVideoCompletionEvent->has_value());
  (*AdsHandler::rewardedVideoCompletionEvent)->invoke();
  // The second request removed the first one's listener, so one invoke raises second alone.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
