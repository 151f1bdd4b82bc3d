#pragma once

#include "platform/ads_sdk/AdCallback.h"
#include "platform/ads_sdk/BannerView.h"

namespace engine {

/// The banner: a strip shown at an alignment (BannerAlign flags) until hidden or destroyed.
/// Events: Opened when it becomes visible, Closed when it stops being visible, Error when a load
/// can't fill or show finds nothing loaded.
class BannerAd {
 public:
  /// Registers the banner callback, replacing any earlier one.
  static void setCallback(AdCallback callback);
  /// Requests a banner from the network.
  static void load();
  /// Returns whether a banner can be shown at once; counts as one request to the network.
  static bool isLoaded();
  /// Shows the loaded banner at `alignment`; an already visible banner just moves.
  static void show(int alignment);
  /// Shows the loaded banner at `alignment`, moved by `offsetX` pixels right, `offsetY` down.
  static void show(int alignment, int offsetX, int offsetY);
  /// Hides the banner; it stays loaded and can be shown again.
  static void hide();
  /// Hides and drops the banner; the network starts filling a new one.
  static void destroy();
  /// Returns what the UI should draw for the banner.
  static BannerView view();
};

}  // namespace engine
