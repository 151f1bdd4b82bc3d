#pragma once

#include <string>

#include "platform/core/Asset.h"

namespace engine {

/// How the simulated ad network behaves: a settings asset named "Ad Network Simulation" (kind
/// "AdNetworkSimulation"), or these defaults when there is none. Times are real seconds.
class AdNetworkSimulation : public Asset {
 public:
  static constexpr const char* kAssetName = "Ad Network Simulation";  // the asset's name
  static constexpr const char* kKind = "AdNetworkSimulation";          // its "kind" field

  /// When an ad of one kind is ready: once it fills, after `afterRequests` requests (load calls
  /// and loaded queries) and `afterSeconds` since initialisation or since the last one was used.
  struct Fill {
    bool fills = true;          // false: never fills
    int afterRequests = 1;      // requests in this fill cycle
    double afterSeconds = 0.0;  // real seconds into this fill cycle
  };

  bool initializeSucceeds = true;  // false: the initialisation callback reports failure
  Fill banner;
  Fill interstitial;
  Fill rewardedVideo;
  double rewardedVideoSeconds = 5.0;  // how long a rewarded video runs before its reward
  int bannerWidth = 320;              // pixels
  int bannerHeight = 50;              // pixels

  /// Registers the reader of kind "AdNetworkSimulation" with Resources; safe to call again.
  static void registerKind();
  /// Returns the asset "Ad Network Simulation", or the defaults when it is missing or unusable.
  static AdNetworkSimulation load();
  /// Returns what makes these settings unusable (e.g. a negative duration); empty when usable.
  std::string problem() const;
};

}  // namespace engine
