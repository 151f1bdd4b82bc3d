/*
 * Pays the coins of a rewarded video straight into the stored balance. A request makes addCoins
 * the sole completion listener and parks the amount in coinsToGift; when the event fires, addCoins
 * reads that field, so a newer request replaces both listener and amount.
 */
#include "economy/RewardedVideoCompletionManager.h"

#include <string>

#include "ads/AdsHandler.h"
#include "economy/RewardedVideoHandler.h"
#include "foundation/PrefsConstants.h"
#include "foundation/SaturatingInt.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {

void RewardedVideoCompletionManager::showRewardedVideoAd(int coins) {
  // Must run before the add below: it creates the event when there is none, which value() needs,
  // and drops earlier listeners so they don't pay as well.
  RewardedVideoHandler::removePreviousListeners();
  // Bound to this component: once its scene is gone the listener is skipped.
  AdsHandler::rewardedVideoCompletionEvent->value().add(
      engine::Ref<RewardedVideoCompletionManager>(this), &RewardedVideoCompletionManager::addCoins);
  coinsToGift = coins;
  RewardedVideoHandler::requestRewardedVideo();
}

void RewardedVideoCompletionManager::addCoins() {
  engine::Log::info("coins Added" + std::to_string(coinsToGift));
  engine::PrefStore& prefs = engine::PrefStore::active();
  // A balance that was never stored counts as 0.
  const int total = saturatingAdd(prefs.getInt(PrefsConstants::TOTAL_COINS, 0), coinsToGift);
  prefs.setInt(PrefsConstants::TOTAL_COINS, total);
  for (std::size_t i = 0; i < coinsText.size(); ++i) {
    if (coinsText[i]) {
      coinsText[i]->setText(std::to_string(total));
    } else {
      engine::Log::error("RewardedVideoCompletionManager: coinsText entry " + std::to_string(i) +
                         " is missing");
    }
  }
}

}  // namespace Ravelin
