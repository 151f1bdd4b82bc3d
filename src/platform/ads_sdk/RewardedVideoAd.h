#pragma once

#include "platform/ads_sdk/AdCallback.h"
#include "platform/ads_sdk/RewardedVideoView.h"

namespace engine {

/// The rewarded video: a full-screen video that runs for the simulation's rewardedVideoSeconds of
/// real time (unaffected by the time scale). Events: Opened on show; at the end Reward, then Closed;
/// Closed alone when the player leaves early; Error when a load can't fill or show finds nothing.
class RewardedVideoAd {
 public:
  /// Registers the rewarded-video callback, replacing any earlier one.
  static void setCallback(AdCallback callback);
  /// Requests a rewarded video from the network.
  static void load();
  /// Returns whether a rewarded video can be shown at once; counts as one request to the network.
  static bool isLoaded();
  /// Plays the loaded rewarded video; it is used up by showing.
  static void show();
  /// Leaves the video before its end: hides it and raises Closed without a reward.
  static void close();
  /// Returns what the UI should draw for the rewarded video.
  static RewardedVideoView view();

 private:
  // Ends the video shown as number `showing` with its reward, unless it was closed meanwhile.
  static void finish(int showing);
};

}  // namespace engine
