#include "economy/RewardedVideoHandler.h"

#include <string>

#include "ads/AdsHandler.h"
#include "economy/CoinManager.h"
#include "foundation/GameServices.h"
#include "platform/core/Log.h"

namespace Ravelin {

void RewardedVideoHandler::awake() { registerInstance(); }

void RewardedVideoHandler::AddCoinsOnVideoReward(int coinsCount) {
  removePreviousListeners();
  // Not bound to this handler: the reward is paid to whichever wallet is registered on completion.
  AdsHandler::rewardedVideoCompletionEvent->value().add([coinsCount] {
    if (engine::Ref<CoinManager> wallet = CoinManager::Instance()) {
      wallet->AddCoins(coinsCount);
    } else {
      engine::Log::error("RewardedVideoHandler: no CoinManager registered; " +
                         std::to_string(coinsCount) + " reward coins not paid");
    }
  });
  requestRewardedVideo();
}

void RewardedVideoHandler::purchasePaintOnVideoReward(int colorIndex) {
  (void)colorIndex;  // what a watched video unlocks for a colour is not decided yet
  removePreviousListeners();
  requestRewardedVideo();
}

void RewardedVideoHandler::removePreviousListeners() {
  auto& event = *AdsHandler::rewardedVideoCompletionEvent;
  if (!event) event.emplace();
  event->removeAllListeners();
}

void RewardedVideoHandler::requestRewardedVideo() {
  GameServices::placeAd(&AdsHandler::showRewardedVideoAd, "the rewarded video");
}

}  // namespace Ravelin
