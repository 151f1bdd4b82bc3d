#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Ravelin {

/// Rewarded video for coins in a scene without a wallet: the reward is added to the stored
/// balance directly and shown in its own texts.
class RewardedVideoCompletionManager : public engine::Component {
 public:
  int coinsToGift = 0;  // amount of the pending request
  std::vector<engine::Ref<engine::Text>> coinsText;

  /// Makes addCoins the only completion listener, remembers `coinsToGift` and requests the video.
  void showRewardedVideoAd(int coinsToGift);
  /// Logs "coins Added<n>", adds coinsToGift to "TotalCoins" and shows the new balance in
  /// coinsText; the completion listener.
  void addCoins();
};

}  // namespace Ravelin
