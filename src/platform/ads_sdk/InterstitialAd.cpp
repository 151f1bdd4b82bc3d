/*
 * Shows one interstitial at a time: show() spends the slot's ready ad and fills the view, which
 * the UI draws until close() hides it. Both work on one shared run state and queue their events
 * through the slot, so callbacks run in a later frame.
 */
#include "platform/ads_sdk/InterstitialAd.h"

#include "platform/ads_sdk/AdSdk.h"
#include "platform/ads_sdk/AdSlot.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"

namespace engine {
namespace {

struct InterstitialState {
  AdSlot slot{AdKind::Interstitial};
  InterstitialView view;
};
RunStatic<InterstitialState> interstitialState;

}  // namespace

void InterstitialAd::setCallback(AdCallback callback) {
  interstitialState->slot.setCallback(std::move(callback));
}

void InterstitialAd::load() { interstitialState->slot.load("InterstitialAd::load"); }

bool InterstitialAd::isLoaded() { return interstitialState->slot.isLoaded(); }

void InterstitialAd::show(std::string_view placement) {
  if (!AdSdk::requireInitialize("InterstitialAd::show")) return;
  if (interstitialState->view.visible) {
    Log::error("InterstitialAd::show: an interstitial is already on screen; ignored");
    return;
  }
  // take() tests and consumes in one step, so it must follow the visibility check; otherwise a
  // refused second show would use up the next ad.
  if (!interstitialState->slot.take()) {
    interstitialState->slot.raise(AdEventType::Error,
                                  {AdErrorCode::NotLoaded, "No interstitial is loaded"});
    return;
  }
  interstitialState->view = {true, std::string(placement)};
  interstitialState->slot.raise(AdEventType::Opened);
}

void InterstitialAd::close() {
  if (!interstitialState->view.visible) {
    Log::error("InterstitialAd::close: no interstitial is on screen");
    return;
  }
  // Only the flag is cleared; the view keeps its old placement until the next show.
  interstitialState->view.visible = false;
  interstitialState->slot.raise(AdEventType::Closed);
}

InterstitialView InterstitialAd::view() { return interstitialState->view; }

}  // namespace engine
