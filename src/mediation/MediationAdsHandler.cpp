/*
 * Drives banner, interstitial and rewarded ads through the SDK's static interface. start
 * configures and initialises the SDK if that hasn't happened yet, then registers callbacks before
 * launching the timed routines, so their events find a listener. The routines ask for an ad once
 * it is loaded, and the callbacks report what became of it; the banner's Opened event feeds back
 * through isBannerShown, which ends waiting banner routines.
 */
#include "mediation/MediationAdsHandler.h"

#include <string>

#include "economy/CoinManager.h"
#include "platform/ads_sdk/AdSdk.h"
#include "platform/ads_sdk/BannerAd.h"
#include "platform/ads_sdk/BannerAlign.h"
#include "platform/ads_sdk/InterstitialAd.h"
#include "platform/ads_sdk/RewardedVideoAd.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace Ravelin {

using engine::AdError;
using engine::AdEventType;
using engine::Log;

namespace {

// Logs the error, shown and closed lines that the banner and interstitial callbacks share.
void logAdState(const std::string& ad, AdEventType event, const AdError& error) {
  // Other event types add nothing here; logEvent has already written their name.
  switch (event) {
    case AdEventType::Error:
      Log::info("[Ondrel] " + ad + " ad error, " + error.toString());
      break;
    case AdEventType::Opened:
      Log::info("[Ondrel] " + ad + " ad has been shown.");
      break;
    case AdEventType::Closed:
      Log::info("[Ondrel] " + ad + " ad has been closed.");
      break;
    default:
      break;
  }
}

}  // namespace

void MediationAdsHandler::start() {
  // The SDK takes one configuration and one initialisation per run; a bridge in a later scene
  // only registers its callbacks again.
  if (!engine::AdSdk::initializeCalled()) {
    engine::AdSdkConfiguration configuration;
    configuration.userPrivacyDialog = true;
    engine::AdSdk::setConfiguration(configuration);
    // The callback is set before initialize, so even an immediate result is logged.
    initializeDelegates();
    engine::AdSdk::initialize();
  }
  // Runs in every scene that has a bridge, outside the once-per-run block, so the callbacks refer
  // to the current bridge.
  setall();
}

void MediationAdsHandler::initializeDelegates() {
  engine::AdSdk::setInitializationCallback([](bool success, const AdError& error) {
    Log::info(std::string("[Ondrel] InitializeDelegate, success:") + (success ? "True" : "False") +
              ", error: \n" + error.toString());
    if (success) Log::info("Initialized");
  });
}

void MediationAdsHandler::setall() {
  SetDelegates();
  if (isToShowBannerAd) showMediationBannerAd();
  if (isToShowInterstial) showMediationInterstitialAd();
}

void MediationAdsHandler::SetDelegates() {
  // The SDK keeps the callback after this bridge is gone; the Ref reads null then.
  engine::Ref<MediationAdsHandler> self(this);
  engine::BannerAd::setCallback([self](AdEventType event, const AdError& error) {
    logEvent("[Ondrel] BannerdDelegate:", event, error);
    logAdState("Banner", event, error);
    if (event == AdEventType::Opened && self) self->isBannerShown = true;
  });
  engine::InterstitialAd::setCallback([](AdEventType event, const AdError& error) {
    logEvent("[Ondrel] InterstitialAdDelegate:", event, error);
    logAdState("Interstital", event, error);
  });
}

// The delay is passed by value: changing bannerTimeDelay later affects new routines, not one
// already waiting.
void MediationAdsHandler::showMediationBannerAd() { startRoutine(showBanner(bannerTimeDelay)); }

void MediationAdsHandler::showMediationInterstitialAd() {
  startRoutine(showInterstitial(insterstitialTimeDelay));
}

void MediationAdsHandler::setRewardedVideoReward(int coins) {
  // Captures only the coin amount, not this bridge, so the callback stays usable after the bridge
  // is destroyed.
  engine::RewardedVideoAd::setCallback([coins](AdEventType event, const AdError& error) {
    logEvent("[Ondrel] RewardVideoDelegate:", event, error);
    switch (event) {
      case AdEventType::Opened:
        Log::info("[Ondrel] Reward video ad has shown successful.");
        break;
      case AdEventType::Closed:
        Log::info("[Ondrel] Reward video ad has been closed.");
        break;
      case AdEventType::Reward:
        // Coins are paid on the Reward event alone; opening or closing the video pays nothing.
        // Without a wallet the payment is skipped, though the line below is still logged.
        if (engine::Ref<CoinManager> wallet = CoinManager::Instance()) wallet->AddCoins(coins);
        Log::info("[Ondrel] Reward video ad reward, give rewards to the player.");
        break;
      case AdEventType::Error:
        Log::info("[Ondrel] Reward video ad error, " + error.toString());
        break;
      default:
        break;
    }
  });
}

int MediationAdsHandler::getAlignment() const {
  // An enum can hold a number outside its named values, for example from a cast; such a value
  // falls through to 0.
  switch (bannerAdAlign) {
    case BannerAlignment::Left:
    case BannerAlignment::HorizontalCenter:
    case BannerAlignment::Right:
    case BannerAlignment::Top:
    case BannerAlignment::VerticalCenter:
    case BannerAlignment::Bottom:
      return static_cast<int>(bannerAdAlign);
  }
  return 0;
}

engine::Routine MediationAdsHandler::showBanner(float time) {
  // Each pass is one attempt; the loop is the retry, every `time` real seconds.
  while (true) {
    co_await engine::waitRealSeconds(time);
    // Checked after the wait, because a banner may have opened in the meantime, for example
    // through another routine.
    if (isBannerShown) co_return;
    if (engine::BannerAd::isLoaded()) {
      if (bannerAdAlign == BannerAlignment::Left || bannerAdAlign == BannerAlignment::Right) {
        engine::BannerAd::show(getAlignment());
      } else {
        // Top, Bottom and VerticalCenter fix only the height, so the horizontal centre flag is
        // added: Top gives 8 | 2 = 10. Left and Right already name a horizontal position and go
        // without it.
        engine::BannerAd::show(getAlignment() | engine::BannerAlign::HorizontalCenter, 10, 10);
      }
      co_return;
    }
    Log::info("Not Loaded Banner");
  }
}

// Unlike the banner there is no loop: an interstitial that isn't loaded when the delay ends is
// dropped until the method is called again.
engine::Routine MediationAdsHandler::showInterstitial(float time) {
  co_await engine::waitRealSeconds(time);
  if (engine::InterstitialAd::isLoaded()) {
    engine::InterstitialAd::show(engine::Engine::current().activeScene().name());
  } else {
    Log::info("Not Loaded Interstitial");
  }
}

void MediationAdsHandler::logEvent(const char* prefix, AdEventType event, const AdError& error) {
  Log::info(std::string(prefix) + std::string(engine::adEventTypeName(event)) + "\n" +
            error.toString());
}

}  // namespace Ravelin
