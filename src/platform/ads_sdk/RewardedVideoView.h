#pragma once

namespace engine {

/// What the UI draws for the rewarded video: a full-screen player with a countdown.
struct RewardedVideoView {
  bool visible = false;
  double secondsLeft = 0.0;  // real seconds until the reward
};

}  // namespace engine
