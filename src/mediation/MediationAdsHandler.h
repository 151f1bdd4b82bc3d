#pragma once

#include "mediation/BannerAlignment.h"
#include "platform/ads_sdk/AdError.h"
#include "platform/ads_sdk/AdEventType.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Ravelin {

/// The one component that talks to the ad mediation SDK. On its first frame it configures and
/// initialises the SDK (once per run), registers callbacks that log every ad event, then shows
/// the banner and, if asked, one interstitial on real-time timers, so both also run while paused.
class MediationAdsHandler : public engine::Component {
 public:
  bool isToShowInterstial = false;
  float insterstitialTimeDelay = 0.1f;  // real seconds before the interstitial
  bool isToShowBannerAd = true;
  float bannerTimeDelay = 2.0f;  // real seconds before the banner and between retries
  BannerAlignment bannerAdAlign = BannerAlignment::Top;
  bool isBannerShown = false;  // set once the SDK reports the banner opened; never reset

  /// Starts the SDK, registers the callbacks and the start-up banner/interstitial routines.
  void start() override;

  /// Starts a banner routine: waits bannerTimeDelay real seconds, retries until one is shown.
  void showMediationBannerAd();
  /// Starts an interstitial routine: waits insterstitialTimeDelay real seconds, tries once.
  void showMediationInterstitialAd();
  /// Registers the rewarded-video callback paying `coins` on a reward; replaces an earlier one.
  void setRewardedVideoReward(int coins);
  /// Returns the SDK alignment value of bannerAdAlign; 0 when it is not one of the six flags.
  int getAlignment() const;

 private:
  void initializeDelegates();
  void setall();
  void SetDelegates();
  engine::Routine showBanner(float time);
  engine::Routine showInterstitial(float time);
  // Logs a callback's event line: `prefix`, the event's name, a line break and the error's text.
  static void logEvent(const char* prefix, engine::AdEventType event, const engine::AdError& error);
};

}  // namespace Ravelin
