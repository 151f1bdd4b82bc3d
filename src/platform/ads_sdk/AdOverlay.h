#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class GameObject;
class RectTransform;
class Text;

/// The ads on screen as UI: a canvas over every game canvas holding the banner strip "Banner" and
/// the full-screen interstitial "Interstitial" with its "CloseButton". Each frame, in lateUpdate,
/// it shows exactly what BannerAd::view() and InterstitialAd::view() say. The canvas has no
/// scaler, so one canvas unit is one screen pixel; the banner's size and offsets are its own
/// pixels, drawn at bannerScale. The SDK keeps one on the kept object
/// "AdOverlay"; game code never adds it.
class AdOverlay : public Component {
 public:
  /// The overlay canvas's sort order, above every game canvas.
  static constexpr int kSortingOrder = 1000;

  /// Builds the kept root object "AdOverlay" with its canvas and hidden ads; returns its overlay.
  static AdOverlay& create();

  /// Activates, places and labels the ads as the SDK's views say; raises no events.
  void lateUpdate() override;

 private:
  // Presses the interstitial's close button and hides the panel at once.
  void closeInterstitial();
  // Makes the ads' objects show what the SDK's views say, nothing more.
  void matchBanner();
  void matchInterstitial();

  Ref<GameObject> banner_;
  Ref<RectTransform> bannerRect_;
  Ref<Text> bannerCaption_;  // drawn at the banner's scale
  Ref<GameObject> interstitial_;
  Ref<Text> interstitialLabel_;
};

}  // namespace engine
