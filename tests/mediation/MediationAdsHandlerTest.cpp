/*
 * Runs the ad bridge against a simulated ad SDK and follows it through log lines and the SDK's
 * view state. A bridge starts with its scene: it initialises the SDK, registers its callbacks, and
 * then tries a banner, an interstitial or both, as configured. SDK answers arrive in a later
 * frame, so the tests run at least one more frame between an action and its log line. Simulations
 * are set before the bridge is created, because loading starts with it. Times are real seconds
 * counted from just before the bridge's first frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mediation/MediationAdsHandler.h"
#include "economy/CoinManager.h"
#include "platform/ads_sdk/AdSdk.h"
#include "platform/ads_sdk/BannerAd.h"
#include "platform/ads_sdk/InterstitialAd.h"
#include "platform/ads_sdk/RewardedVideoAd.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::AdNetworkSimulation;
using engine::BannerAd;
using engine::InterstitialAd;
using engine::RewardedVideoAd;
using Ravelin::BannerAlignment;
using Ravelin::MediationAdsHandler;

constexpr const char* kNoError = "No error (code 0)";

class MediationAdsHandlerTest : public testing_support::EngineFixture {
 protected:
  MediationAdsHandlerTest() {
    // The log itself is only asked for counts here, so each line is also kept with its real time
    // for the tests that measure gaps between attempts.
    engine::Log::addListener([this](const engine::LogMessage& line) {
      stamped.push_back({line.message, engine::Time::realtimeSinceStartup()});
    });
  }

  /// Loads scene `scene` with one bridge configured by `configure`, then runs its first frame.
  MediationAdsHandler& startBridge(const std::string& scene = "Menu",
                                   std::function<void(MediationAdsHandler&)> configure = {}) {
    MediationAdsHandler* made = nullptr;
    loadSceneNow(scene, [&] {
      made = &engine::GameObject::create("Mediation").addComponent<MediationAdsHandler>();
      // Options are set while the scene is being built, before the first frame in which the bridge
      // reads them.
      if (configure) configure(*made);
    });
    // Taken before the first frame runs, so that frame's own length is part of the measured times.
    startedAt = engine::Time::realtimeSinceStartup();
    runFrames(1);
    return *made;
  }

  /// Returns the real times, relative to the bridge's first frame, of lines equal to `message`.
  std::vector<double> timesOf(const std::string& message) const {
    std::vector<double> out;
    for (const auto& s : stamped) {
      if (s.message == message) out.push_back(s.at - startedAt);
    }
    return out;
  }

  /// Runs frames until the banner is visible or `limit` real seconds passed; returns the real
  /// time, relative to the bridge's first frame, of the frame that showed it (-1: never).
  double runUntilBannerVisible(double limit) {
    // The limit becomes a number of frames, and the view is checked after each, which makes the
    // returned time exact to about one frame.
    for (int frames = static_cast<int>(limit / kFrame); frames > 0; --frames) {
      runFrames(1);
      if (BannerAd::view().visible) return engine::Time::realtimeSinceStartup() - startedAt;
    }
    return -1.0;
  }

  struct Stamped {
    std::string message;
    double at;
  };
  std::vector<Stamped> stamped;
  double startedAt = 0.0;
};

TEST_F(MediationAdsHandlerTest, StartsTheSdkOnceWithItsPrivacyDialogAndLogsTheOutcome) {
  startBridge();
  const engine::AdSdkConfiguration& configuration = engine::AdSdk::configuration();
  EXPECT_TRUE(configuration.userPrivacyDialog);
  EXPECT_FALSE(configuration.adaptiveBanners);
  EXPECT_TRUE(configuration.userAgreementUrl.empty());
  EXPECT_TRUE(configuration.privacyPolicyUrl.empty());
  runFrames(1);  // the SDK reports in a later frame
  EXPECT_TRUE(engine::AdSdk::isInitialized());
  EXPECT_EQ(log.count(std::string("[Ondrel] InitializeDelegate, success:True, error: \n") + kNoError),
            1);
  EXPECT_EQ(log.count("Initialized"), 1);

  // A bridge in the next scene registers its callbacks again without a second initialisation.
  startBridge("Garage");
  // Long enough for a second initialisation to report, and for the new bridge's own banner attempt
  // at 2 s.
  runSeconds(3.0);
  EXPECT_EQ(log.countContaining("InitializeDelegate"), 1);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(MediationAdsHandlerTest, AFailedInitialisationIsLoggedAndTheBannerIsStillTried) {
  AdNetworkSimulation refusing;
  refusing.initializeSucceeds = false;
  // Must come before startBridge, since the bridge initialises the SDK on its start.
  engine::AdSdk::setSimulation(refusing);
  startBridge();
  // Just past the first banner attempt at 2 s, so exactly one miss has been logged; the next would
  // follow at 4 s.
  runSeconds(2.1);
  EXPECT_EQ(log.countContaining("[Ondrel] InitializeDelegate, success:False, error: \n"), 1);
  EXPECT_EQ(log.count("Initialized"), 0);
  EXPECT_EQ(log.count("Not Loaded Banner"), 1);
  EXPECT_FALSE(BannerAd::view().visible);
}

// The default bridge shows its banner 2 s of real time after its first frame; the time scale of a
// pause does not stretch that, and no interstitial is shown.
class MediationBannerTimingTest : public MediationAdsHandlerTest,
                                  public testing::WithParamInterface<float> {};

TEST_P(MediationBannerTimingTest, TheDefaultBannerComesAfterTwoRealSeconds) {
  engine::Time::setTimeScale(GetParam());
  startBridge();
  // At a scale of 0.01, two scaled seconds would last 200 real ones. The search would then give up
  // after 4 s and return -1.
  const double shownAt = runUntilBannerVisible(4.0);
  EXPECT_NEAR(shownAt, 2.0, 2 * kFrame);
  EXPECT_FALSE(InterstitialAd::view().visible);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, MediationBannerTimingTest, testing::Values(1.0f, 0.01f));

TEST_F(MediationAdsHandlerTest, ABannerThatFillsOnTheThirdAttemptIsRetriedEveryTwoSeconds) {
  AdNetworkSimulation slow;
  // The first two requests stay empty and the third one fills, so the attempts at 2 s and 4 s miss
  // and the one at 6 s shows the banner.
  slow.banner.afterRequests = 3;
  engine::AdSdk::setSimulation(slow);
  startBridge();
  const double shownAt = runUntilBannerVisible(8.0);

  const std::vector<double> misses = timesOf("Not Loaded Banner");
  ASSERT_EQ(misses.size(), 2u);
  EXPECT_NEAR(misses[0], 2.0, 2 * kFrame);
  EXPECT_NEAR(misses[1] - misses[0], 2.0, 2 * kFrame);
  EXPECT_NEAR(shownAt - misses[1], 2.0, 2 * kFrame);
  // Two more retry intervals without a new miss show that the routine ended once the banner was
  // up.
  runSeconds(4.0);
  EXPECT_EQ(log.count("Not Loaded Banner"), 2);
}

TEST_F(MediationAdsHandlerTest, TheBannerIsShownOnceAndItsEventsAreLoggedInALaterFrame) {
  MediationAdsHandler& bridge = startBridge();
  ASSERT_GT(runUntilBannerVisible(3.0), 0.0);
  // The frame that showed the banner has not heard back from the SDK yet.
  EXPECT_EQ(log.count("[Ondrel] Banner ad has been shown."), 0);
  // The flag follows the SDK's callback, not the call that shows the banner, so it is still false
  // although the view is already visible.
  EXPECT_FALSE(bridge.isBannerShown);
  runFrames(1);
  EXPECT_EQ(log.count(std::string("[Ondrel] BannerdDelegate:AdOpened\n") + kNoError), 1);
  EXPECT_EQ(log.count("[Ondrel] Banner ad has been shown."), 1);
  EXPECT_TRUE(bridge.isBannerShown);

  // A later request finds the banner shown and leaves it where it is.
  bridge.bannerAdAlign = BannerAlignment::Bottom;
  bridge.showMediationBannerAd();
  runSeconds(2.5);
  EXPECT_EQ(BannerAd::view().alignment, engine::BannerAlign::Top | engine::BannerAlign::HorizontalCenter);
  EXPECT_EQ(log.count("[Ondrel] Banner ad has been shown."), 1);

  BannerAd::hide();
  runFrames(1);
  EXPECT_EQ(log.count("[Ondrel] Banner ad has been closed."), 1);
}

TEST_F(MediationAdsHandlerTest, ABannerRoutineEndsWithItsScene) {
  startBridge();
  // The first frame has already started the banner routine. Leaving the scene before its 2 s are
  // over must end it, so neither a banner nor a miss line may follow.
  loadSceneNow("Garage", [] {});
  runSeconds(5.0);
  EXPECT_FALSE(BannerAd::view().visible);
  EXPECT_EQ(log.count("Not Loaded Banner"), 0);
}

// Where each alignment puts the banner; the SDK's view adds Bottom when no vertical flag is given.
struct AlignmentCase {
  // Flags from the settings, the value handed to the SDK, and the flags the view ends up with,
  // which may hold more than were asked for.
  int align;          // bannerAdAlign as a number
  int sdkValue;       // getAlignment()
  int viewAlignment;  // where the SDK shows it
  int offset;         // both offsets
};

class MediationBannerAlignmentTest : public MediationAdsHandlerTest,
                                     public testing::WithParamInterface<AlignmentCase> {};

TEST_P(MediationBannerAlignmentTest, PlacesTheBannerAsConfigured) {
  const AlignmentCase c = GetParam();
  // The alignment is set during the scene build so that the automatic banner already uses it.
  MediationAdsHandler& bridge = startBridge("Menu", [&](MediationAdsHandler& b) {
    b.bannerAdAlign = static_cast<BannerAlignment>(c.align);
  });
  EXPECT_EQ(bridge.getAlignment(), c.sdkValue);
  ASSERT_GT(runUntilBannerVisible(3.0), 0.0);
  const engine::BannerView view = BannerAd::view();
  EXPECT_EQ(view.alignment, c.viewAlignment);
  EXPECT_EQ(view.offsetX, c.offset);
  EXPECT_EQ(view.offsetY, c.offset);
}

// The view completes a missing direction: 1, 2 and 4 gain the horizontal flag 32, while 8, 16 and
// 32 gain the vertical flag 2. An unknown setting such as 64 becomes 0 for the SDK and gains both,
// ending at 2 | 32. Offsets are 0 for 1 and 4, and 10 otherwise.
INSTANTIATE_TEST_SUITE_P(
    Alignments, MediationBannerAlignmentTest,
    testing::Values(AlignmentCase{1, 1, 1 | 32, 0}, AlignmentCase{4, 4, 4 | 32, 0},
                    AlignmentCase{2, 2, 2 | 32, 10}, AlignmentCase{8, 8, 2 | 8, 10},
                    AlignmentCase{16, 16, 2 | 16, 10}, AlignmentCase{32, 32, 2 | 32, 10},
                    AlignmentCase{64, 0, 2 | 32, 10}));

TEST_F(MediationAdsHandlerTest, TheInterstitialIsPlacedUnderTheActiveScenesName) {
  startBridge("LevelSelection", [](MediationAdsHandler& b) {
    b.isToShowBannerAd = false;
    b.isToShowInterstial = true;
  });
  // The interstitial comes almost at once; unlike the banner it has no 2 s wait.
  runSeconds(0.2);
  EXPECT_TRUE(InterstitialAd::view().visible);
  EXPECT_EQ(InterstitialAd::view().placement, "LevelSelection");
  runFrames(1);
  EXPECT_EQ(log.count("[Ondrel] Interstital ad has been shown."), 1);
  InterstitialAd::close();
  EXPECT_EQ(log.count("[Ondrel] Interstital ad has been closed."), 0);  // not inside close()
  runFrames(1);
  EXPECT_EQ(log.count(std::string("[Ondrel] InterstitialAdDelegate:AdClosed\n") + kNoError), 1);
  EXPECT_EQ(log.count("[Ondrel] Interstital ad has been closed."), 1);
  EXPECT_FALSE(BannerAd::view().visible);
}

TEST_F(MediationAdsHandlerTest, AnInterstitialThatIsNotReadyIsGivenUpAfterOneLine) {
  AdNetworkSimulation empty;
  empty.interstitial.fills = false;
  engine::AdSdk::setSimulation(empty);
  startBridge("Menu", [](MediationAdsHandler& b) { b.isToShowInterstial = true; });
  // Five seconds would hold two banner-style retries, so a single line proves that the
  // interstitial isn't asked for again. The banner still appears, as the two don't depend on each
  // other.
  runSeconds(5.0);
  EXPECT_EQ(log.count("Not Loaded Interstitial"), 1);
  EXPECT_FALSE(InterstitialAd::view().visible);
  EXPECT_TRUE(BannerAd::view().visible);
}

TEST_F(MediationAdsHandlerTest, ALaterRewardReplacesTheAmountAndPaysAfterTheVideo) {
  MediationAdsHandler* bridge = nullptr;
  loadSceneNow("Garage", [&] {
    engine::GameObject& managers = engine::GameObject::create("Managers");
    // The reward is paid into this wallet, so it has to be in the scene along with the bridge.
    managers.addComponent<Ravelin::CoinManager>();
    bridge = &managers.addComponent<MediationAdsHandler>();
    bridge->isToShowBannerAd = false;
  });
  // One frame starts the bridge and the next lets the SDK report, after which a rewarded video is
  // loaded.
  runFrames(2);
  bridge->setRewardedVideoReward(500);
  // The amount is overwritten, not added up, so the payout below is 250 and not 750.
  bridge->setRewardedVideoReward(250);
  ASSERT_TRUE(RewardedVideoAd::isLoaded());
  RewardedVideoAd::show();
  EXPECT_EQ(log.countContaining("[Ondrel] RewardVideoDelegate:"), 0);  // not inside show()
  runFrames(1);
  EXPECT_EQ(log.count("[Ondrel] Reward video ad has shown successful."), 1);
  // The reward is due when the simulated video ends; the extra 0.1 s leaves frames for the
  // callbacks to arrive.
  runSeconds(engine::AdSdk::simulation().rewardedVideoSeconds + 0.1);
  EXPECT_EQ(Ravelin::CoinManager::Instance()->getTotalCoins(), 250);
  EXPECT_EQ(log.count(std::string("[Ondrel] RewardVideoDelegate:AdReward\n") + kNoError), 1);
  EXPECT_EQ(log.count("[Ondrel] Reward video ad reward, give rewards to the player."), 1);
  EXPECT_EQ(log.count("[Ondrel] Reward video ad has been closed."), 1);
}

TEST_F(MediationAdsHandlerTest, ARewardWithoutAWalletPaysNothingButIsLogged) {
  MediationAdsHandler& bridge =
      startBridge("Menu", [](MediationAdsHandler& b) { b.isToShowBannerAd = false; });
  runFrames(1);
  bridge.setRewardedVideoReward(500);
  ASSERT_TRUE(RewardedVideoAd::isLoaded());
  RewardedVideoAd::show();
  // No CoinManager exists in this scene. The reward callback still runs and logs, but the stored
  // total stays at 0.
  runSeconds(engine::AdSdk::simulation().rewardedVideoSeconds + 0.1);
  EXPECT_EQ(log.count("[Ondrel] Reward video ad reward, give rewards to the player."), 1);
  EXPECT_EQ(prefs().getInt("TotalCoins", 0), 0);
}

TEST_F(MediationAdsHandlerTest, AdErrorsAreLoggedWithTheErrorsText) {
  MediationAdsHandler& bridge =
      startBridge("Menu", [](MediationAdsHandler& b) { b.isToShowBannerAd = false; });
  // At this point the SDK has started but has no ad ready, so both calls below fail. Their errors
  // come back through the registered callbacks and are logged a frame later.
  runFrames(1);
  bridge.setRewardedVideoReward(10);
  RewardedVideoAd::show();  // nothing loaded yet
  InterstitialAd::show("Menu");
  runFrames(1);
  EXPECT_EQ(log.countContaining("[Ondrel] Reward video ad error, "), 1);
  EXPECT_EQ(log.countContaining("[Ondrel] Interstital ad error, "), 1);
  EXPECT_EQ(log.countContaining("[Ondrel] RewardVideoDelegate:AdError\n"), 1);
}

}  // namespace
