/*
 * Plays one rewarded video at a time: show() spends the ready ad and posts an end timer, then
 * finish() or close() ends the showing, whichever comes first. Both clear the same visible flag,
 * so a showing raises Closed once, and Reward only if the timer came first.
 */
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
RunStatic<RewardedState> rewardedState;

}  // namespace

void RewardedVideoAd::setCallback(AdCallback callback) {
  rewardedState->slot.setCallback(std::move(callback));
}

void RewardedVideoAd::load() { rewardedState->slot.load("RewardedVideoAd::load"); }

bool RewardedVideoAd::isLoaded() { return rewardedState->slot.isLoaded(); }

void RewardedVideoAd::show() {
  if (!AdSdk::requireInitialize("RewardedVideoAd::show")) return;
  if (rewardedState->visible) {
    Log::error("RewardedVideoAd::show: a rewarded video is already playing; ignored");
    return;
  }
  if (!rewardedState->slot.take()) {
    rewardedState->slot.raise(AdEventType::Error,
                              {AdErrorCode::NotLoaded, "No rewarded video is loaded"});
    return;
  }
  double seconds = AdSdk::simulation().rewardedVideoSeconds;
  rewardedState->visible = true;
  rewardedState->endsAt = AdSdk::now() + seconds;
  // The lambda keeps its own number because close() doesn't cancel the timer. If video 1 is closed
  // early and video 2 starts, finish(1) finds the count at 2 and leaves video 2 running.
  int showing = ++rewardedState->showing;
  rewardedState->slot.raise(AdEventType::Opened);
  AdSdk::postAfter(seconds, [showing] { finish(showing); });
}

void RewardedVideoAd::close() {
  if (!rewardedState->visible) {
    Log::error("RewardedVideoAd::close: no rewarded video is playing");
    return;
  }
  rewardedState->visible = false;
  rewardedState->slot.raise(AdEventType::Closed);
}

RewardedVideoView RewardedVideoAd::view() {
  if (!rewardedState->visible) return {};
  // The end task runs on a frame update, which can come after endsAt, so the countdown is held at
  // 0 until then.
  return {true, std::max(0.0, rewardedState->endsAt - AdSdk::now())};
}

void RewardedVideoAd::finish(int showing) {
  if (!rewardedState->visible || showing != rewardedState->showing) return;
  rewardedState->visible = false;
  // Reward must be raised before Closed, so that a callback can take a Closed with no Reward
  // before it as leaving early.
  rewardedState->slot.raise(AdEventType::Reward);
  rewardedState->slot.raise(AdEventType::Closed);
}

}  // namespace engine
