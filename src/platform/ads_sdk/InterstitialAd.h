#pragma once

#include <string_view>

#include "platform/ads_sdk/AdCallback.h"
#include "platform/ads_sdk/InterstitialView.h"

namespace engine {

/// The interstitial: a full-screen panel shown until the player presses its close button.
/// Events: Opened on show, Closed on close, Error when a load can't fill or show finds nothing.
class InterstitialAd {
 public:
  /// Registers the interstitial callback, replacing any earlier one.
  static void setCallback(AdCallback callback);
  /// Requests an interstitial from the network.
  static void load();
  /// Returns whether an interstitial can be shown at once; counts as one request to the network.
  static bool isLoaded();
  /// Shows the loaded interstitial full-screen under `placement`; it is used up by showing.
  static void show(std::string_view placement);
  /// Presses the panel's close button: hides it and raises Closed.
  static void close();
  /// Returns what the UI should draw for the interstitial.
  static InterstitialView view();
};

}  // namespace engine
