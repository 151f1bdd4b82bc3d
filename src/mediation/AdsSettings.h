#pragma once

#include <memory>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/RunStatic.h"

namespace Ravelin {

/// The ad networks' identifiers and the template's version text: the asset "Ads Settings", or
/// an in-memory one with the placeholder labels when there is none. Nothing in the running game
/// reads it; it is there for the ad integration and the authoring tools.
class AdsSettings : public engine::Asset {
 public:
  static constexpr const char* adsSettingsAssetName = "Ads Settings";
  static constexpr const char* adsSettingsPath = "Ravelin/Resources";
  static constexpr const char* adsSettingsAssetExtension = ".asset";
  static constexpr const char* networkExampleAppIDLabel = "NETWORK_APP_ID";
  static constexpr const char* adMobExampleBannerLabel = "ADMOB_BANNER_ID";
  static constexpr const char* admobExampleInsterstitialLabel = "ADMOB_INSTERSTITIAL_ID";
  static constexpr const char* adColonyExampleZoneLabel = "ADCOLONY_ZONE_ID";
  static constexpr const char* adColonyExampleAppIdLabel = "ADCOLONY_APP_ID";
  static constexpr const char* kKind = "AdsSettings";  // the asset's "kind" field

  std::string ravelinVersionName = "Version 1.09 beta 1";
  std::string networkAppId = networkExampleAppIDLabel;
  std::string AdMobBannerId = adMobExampleBannerLabel;
  std::string AdMobInsterstitialId = admobExampleInsterstitialLabel;
  std::string adColonyAppId = adColonyExampleAppIdLabel;
  std::string adColonyZoneId = adColonyExampleZoneLabel;

  /// Returns the settings in use; loads "Ads Settings" (or makes defaults) once per run.
  static AdsSettings& Instance();

  /// Returns the mediation network's app id.
  static const std::string& getNetworkAppId() { return Instance().networkAppId; }
  /// Returns AdMobBannerId, the banner unit id.
  static const std::string& getAdmobBannerId() { return Instance().AdMobBannerId; }
  /// Returns AdMobInsterstitialId, the interstitial unit id.
  static const std::string& getAdmobInsterstitialId() { return Instance().AdMobInsterstitialId; }
  /// Returns adColonyAppId, the second network's app id.
  static const std::string& getAdColonyAppId() { return Instance().adColonyAppId; }
  /// Returns adColonyZoneId, the second network's zone id.
  static const std::string& getAdColonyZoneId() { return Instance().adColonyZoneId; }
  /// Returns the template's version text.
  static const std::string& getRavelinVersion() { return Instance().ravelinVersionName; }

  // Setters for the authoring tools: each writes the settings in use, only when the text differs.

  /// Sets the mediation network's app id.
  void SetNetworkAppId(const std::string& id) { assign(&AdsSettings::networkAppId, id); }
  /// Sets AdMobBannerId.
  void SetAdmobBannerId(const std::string& id) { assign(&AdsSettings::AdMobBannerId, id); }
  /// Sets AdMobInsterstitialId.
  void SetAdmobInsterstitialId(const std::string& id) {
    assign(&AdsSettings::AdMobInsterstitialId, id);
  }
  /// Sets adColonyAppId.
  void SetAdColonyAppId(const std::string& id) { assign(&AdsSettings::adColonyAppId, id); }
  /// Sets adColonyZoneId.
  void SetAdColonyZoneId(const std::string& id) { assign(&AdsSettings::adColonyZoneId, id); }

  /// Marks the asset changed for the authoring tools; does nothing in the running game.
  static void DirtyEditor() {}

  /// Registers the reader of kind "AdsSettings" with Resources; safe to call again.
  static void registerKind();

 private:
  static void assign(std::string AdsSettings::*field, const std::string& value);

  static engine::RunStatic<std::shared_ptr<AdsSettings>> instance;
};

}  // namespace Ravelin
