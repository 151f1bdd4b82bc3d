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
      if (configure) configure(*made);
    });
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
  runSeconds(3.0);
  EXPECT_EQ(log.countContaining("InitializeDelegate"), 1);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(MediationAdsHandlerTest, AFailedInitialisationIsLoggedAndTheBannerIsStillTried) {
  AdNetworkSimulation refusing;
  refusing.initializeSucceeds = false;
  engine::AdSdk::setSimulation(refusing);
  startBridge();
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
  const double shownAt = runUntilBannerVisible(4.0);
  EXPECT_NEAR(shownAt, 2.0, 2 * kFrame);
  EXPECT_FALSE(InterstitialAd::view().visible);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, MediationBannerTimingTest, testing::Values(1.0f, 0.01f));

}  // namespace
