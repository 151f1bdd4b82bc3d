/*
 * Keeps the coin balance in the preference store and mirrors it in the scene's texts. Each change
 * reads the stored balance, computes the new one, stores it, raises OnCoinsUpgrade and only then
 * refreshes the texts. Gifts hand the counting texts to a CoinCounter on the text's own object,
 * while spends show the result at once and float the amount.
 */
#include "economy/CoinManager.h"

#include <string>

#include "economy/CoinCounter.h"
#include "foundation/GameServices.h"
#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "foundation/SaturatingInt.h"
#include "foundation/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {
namespace {

// A gift of at least this many coins counts up in about this many frames (steps of coins / it).
constexpr int kCountingFrames = 200;

void reportMissingEntry(const char* list, std::size_t index) {
  engine::Log::error(std::string("CoinManager: ") + list + " entry " + std::to_string(index) +
                     " is missing");
}

// An empty entry is logged with its index and skipped, so one broken reference does not stop the
// other texts from updating.
void showInTexts(const std::vector<engine::Ref<engine::Text>>& texts, int total,
                 const char* list) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i]) {
      texts[i]->setText(std::to_string(total));
    } else {
      reportMissingEntry(list, i);
    }
  }
}

}  // namespace

void CoinManager::awake() { registerInstance(); }

void CoinManager::start() {
  const int total = getTotalCoins();
  showInTexts(coinsTextArray, total, "coinsTextArray");
  showInTexts(coinsTextWithCountingAnim, total, "coinsTextWithCountingAnim");
}

void CoinManager::AddCoins(int coins) {
  const int previous = getTotalCoins();
  const int total = saturatingAdd(previous, coins);
  storeAndAnnounce(previous, total);
  showInTexts(coinsTextArray, total, "coinsTextArray");
  // The step grows with the gift so that large ones do not count for long: 1000 coins give 1000 /
  // 200 = 5 per frame. Anything under 200 would divide to 0, so it counts by 1.
  const int step = coins >= kCountingFrames ? coins / kCountingFrames : 1;
  for (std::size_t i = 0; i < coinsTextWithCountingAnim.size(); ++i) {
    const engine::Ref<engine::Text>& text = coinsTextWithCountingAnim[i];
    if (!text) {
      reportMissingEntry("coinsTextWithCountingAnim", i);
      continue;
    }
    // The final total goes in first, so a text on an inactive object, which gets no count, is
    // still right when it is shown later.
    text->setText(std::to_string(total));
    engine::GameObject& owner = text->gameObject();
    if (!owner.activeInHierarchy()) {
      engine::Log::info("Not Active in hierarchy");
      continue;
    }
    auto* counter = owner.getComponent<CoinCounter>();
    if (!counter) counter = &owner.addComponent<CoinCounter>();
    counter->playCountingAnimation(previous, total, step);
  }
}

void CoinManager::RemoveCoins(int coins) {
  const int previous = getTotalCoins();
  const int total = saturatingSubtract(previous, coins);
  // A spend larger than the balance ends here, before the store, event or texts are touched: 100 -
  // 150 gives -50 and nothing changes. The caller is not told, so ask hasCoins first when the
  // outcome matters.
  if (total < 0) return;
  storeAndAnnounce(previous, total);
  showInTexts(coinsTextArray, total, "coinsTextArray");
  showInTexts(coinsTextWithCountingAnim, total, "coinsTextWithCountingAnim");
  if (animatedText) {
    animatedText->showAnimatedText("-" + std::to_string(coins));
  } else {
    engine::Log::error("CoinManager: animatedText is missing; the spend is not floated");
  }
}

bool CoinManager::hasCoins(int coins, bool playSound) {
  const int total = getTotalCoins();
  engine::Log::info("total Coins are : " + std::to_string(total));
  // A balance exactly equal to the price is enough.
  if (total >= coins) return true;
  if (playSound) GameServices::playClip(GameSettings::getUnSuccessfulEventSound(), "the failure sound");
  return false;
}

int CoinManager::getTotalCoins() const {
  return engine::PrefStore::active().getInt(PrefsConstants::TOTAL_COINS, 0);
}

void CoinManager::storeAndAnnounce(int previous, int total) {
  // Stored before the event, so a listener that reads the balance gets the new value and receives
  // the old one as its argument.
  engine::PrefStore::active().setInt(PrefsConstants::TOTAL_COINS, total);
  OnCoinsUpgrade.invoke(previous);
}

}  // namespace Ravelin
