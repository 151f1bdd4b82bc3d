/*
 * Keeps one banner slot and one view in shared run state, and turns show, hide and destroy into
 * changes of that view. Events go through the slot, which queues them, so a callback runs after
 * the call that caused it has returned. The UI polls view() for the result.
 */
#include "platform/ads_sdk/BannerAd.h"

#include <string>

#include "platform/ads_sdk/AdSdk.h"
#include "platform/ads_sdk/AdSlot.h"
#include "platform/ads_sdk/BannerAlign.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"

namespace engine {
namespace {

struct BannerState {
  AdSlot slot{AdKind::Banner};
  BannerView view;
};
RunStatic<BannerState> bannerState;

// Clearing the lowest set bit leaves 0 when at most one bit was set: 4 & 3 is 0, but Left | Right
// (5) gives 5 & 4 = 4.
bool isSingleFlagOrNone(int flags) { return (flags & (flags - 1)) == 0; }

// Returns the alignment with one horizontal and one vertical flag, or 0 when it is invalid.
int normalised(int alignment) {
  int horizontal = alignment & BannerAlign::HorizontalMask;
  int vertical = alignment & BannerAlign::VerticalMask;
  if ((alignment & ~(BannerAlign::HorizontalMask | BannerAlign::VerticalMask)) != 0 ||
      !isSingleFlagOrNone(horizontal) || !isSingleFlagOrNone(vertical)) {
    return 0;
  }
  // Both parts are nonzero here, which leaves 0 free to mean invalid: Top alone (8) becomes 2 | 8
  // = 10, and no flags at all become 2 | 32 = 34.
  return (horizontal ? horizontal : BannerAlign::HorizontalCenter) |
         (vertical ? vertical : BannerAlign::Bottom);
}

}  // namespace

void BannerAd::setCallback(AdCallback callback) {
  bannerState->slot.setCallback(std::move(callback));
}

void BannerAd::load() { bannerState->slot.load("BannerAd::load"); }

bool BannerAd::isLoaded() { return bannerState->slot.isLoaded(); }

void BannerAd::show(int alignment) { show(alignment, 0, 0); }

void BannerAd::show(int alignment, int offsetX, int offsetY) {
  if (!AdSdk::requireInitialize("BannerAd::show")) return;
  int flags = normalised(alignment);
  if (flags == 0) {
    Log::error("BannerAd::show: alignment " + std::to_string(alignment) +
               " is not one horizontal and one vertical flag; ignored");
    return;
  }
  BannerView& v = bannerState->view;
  // A visible banner needs no ready ad, since the call only moves it. Showing doesn't take the ad
  // from the slot, so a hidden banner can be shown again.
  if (!v.visible && !bannerState->slot.hasAd()) {
    bannerState->slot.raise(AdEventType::Error, {AdErrorCode::NotLoaded, "No banner is loaded"});
    return;
  }
  const AdNetworkSimulation& sim = AdSdk::simulation();
  bool wasVisible = v.visible;
  v = {true, flags, offsetX, offsetY, sim.bannerWidth, sim.bannerHeight,
       AdSdk::configuration().adaptiveBanners};
  if (!wasVisible) bannerState->slot.raise(AdEventType::Opened);
}

void BannerAd::hide() {
  if (!AdSdk::requireInitialize("BannerAd::hide") || !bannerState->view.visible) return;
  bannerState->view.visible = false;
  bannerState->slot.raise(AdEventType::Closed);
}

void BannerAd::destroy() {
  if (!AdSdk::requireInitialize("BannerAd::destroy")) return;
  // Hiding first raises Closed only if the banner was visible; take() then does nothing when no ad
  // is ready.
  hide();
  bannerState->slot.take();
}

BannerView BannerAd::view() { return bannerState->view; }

}  // namespace engine
