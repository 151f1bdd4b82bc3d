#include "platform/ads_sdk/RewardedVideoAd.h"

#include <algorithm>

#include "platform/ads_sdk/AdSdk.h"
#include "platform/ads_sdk/AdSlot.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"

namespace engine {
namespace {

struct RewardedState {
  AdSlot slot{AdKind::RewardedVideo};
  bool visible = false;
  double endsAt = 0.0;  // real seconds since the run began
  int showing = 0;      // counts shows, so a stale end timer is recognised
};
RunStatic<RewardedState> state;

}  // namespace

void RewardedVideoAd::setCallback(AdCallback callback) { state->slot.setCallback(std::move(callback)); }

void RewardedVideoAd::load() { state->slot.load("RewardedVideoAd::load"); }

bool RewardedVideoAd::isLoaded() { return state->slot.isLoaded(); }

void RewardedVideoAd::show() {
  if (!AdSdk::requireInitialize("RewardedVideoAd::show")) return;
  if (state->visible) {
    Log::error("RewardedVideoAd::show: a rewarded video is already playing; ignored");
    return;
  }
  if (!state->slot.take()) {
    state->slot.raise(AdEventType::Error, {AdErrorCode::NotLoaded, "No rewarded video is loaded"});
    return;
  }
  double seconds = AdSdk::simulation().rewardedVideoSeconds;
  state->visible = true;
  state->endsAt = AdSdk::now() + seconds;
  int showing = ++state->showing;
  state->slot.raise(AdEventType::Opened);
  AdSdk::postAfter(seconds, [showing] { finish(showing); });
}

void RewardedVideoAd::close() {
  if (!state->visible) {
    Log::error("RewardedVideoAd::close: no rewarded video is playing");
    return;
  }
  state->visible = false;
  state->slot.raise(AdEventType::Closed);
}

RewardedVideoView RewardedVideoAd::view() {
  if (!state->visible) return {};
  return {true, std::max(0.0, state->endsAt - AdSdk::now())};
}

void RewardedVideoAd::finish(int showing) {
  if (!state->visible || showing != state->showing) return;
  state->visible = false;
  state->slot.raise(AdEventType::Reward);
  state->slot.raise(AdEventType::Closed);
}

}  // namespace engine
