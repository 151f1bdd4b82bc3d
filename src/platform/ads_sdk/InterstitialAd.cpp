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
RunStatic<InterstitialState> state;

}  // namespace

void InterstitialAd::setCallback(AdCallback callback) { state->slot.setCallback(std::move(callback)); }

void InterstitialAd::load() { state->slot.load("InterstitialAd::load"); }

bool InterstitialAd::isLoaded() { return state->slot.isLoaded(); }

void InterstitialAd::show(std::string_view placement) {
  if (!AdSdk::requireInitialize("InterstitialAd::show")) return;
  if (state->view.visible) {
    Log::error("InterstitialAd::show: an interstitial is already on screen; ignored");
    return;
  }
  if (!state->slot.take()) {
    state->slot.raise(AdEventType::Error, {AdErrorCode::NotLoaded, "No interstitial is loaded"});
    return;
  }
  state->view = {true, std::string(placement)};
  state->slot.raise(AdEventType::Opened);
}

void InterstitialAd::close() {
  if (!state->view.visible) {
    Log::error("InterstitialAd::close: no interstitial is on screen");
    return;
  }
  state->view.visible = false;
  state->slot.raise(AdEventType::Closed);
}

InterstitialView InterstitialAd::view() { return state->view; }

}  // namespace engine
