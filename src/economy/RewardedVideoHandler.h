#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

namespace Ravelin {

/// Asks for rewarded videos in exchange for coins (paid through the wallet) or a paint colour.
/// Each request replaces whatever an earlier one registered on
/// AdsHandler::rewardedVideoCompletionEvent, then calls the rewarded-video placement.
class RewardedVideoHandler : public engine::Component,
    public engine::SceneSingleton<RewardedVideoHandler> {
 public:
  /// Registers this handler as Instance.
  void awake() override;

  /// Registers a completion that pays `coinsCount` through the wallet registered when it
  /// completes, then requests the video.
  void AddCoinsOnVideoReward(int coinsCount);
  /// Clears the completion event and requests the video; nothing is granted for now.
  void purchasePaintOnVideoReward(int colorIndex);
  /// Clears the completion event, creating it when it does not exist yet.
  static void removePreviousListeners();
  /// Calls the rewarded-video placement of the registered AdsHandler; without one, an error line.
  static void requestRewardedVideo();
};

}  // namespace Ravelin
