/*
 * Offers a coin gift as long as the stored flag is not 1. start merely fills and opens the dialog;
 * payment and the flag both belong to ClaimWelcomeBonus, and both depend on a registered
 * CoinManager.
 */
#include "economy/WelcomeBonus.h"

#include <string>
#include <string_view>

#include "economy/CoinManager.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {
namespace {

constexpr std::string_view kCoinsPlaceholder = "[coins]";

// Resumes the search behind the inserted value, so a value that contains the placeholder is not
// expanded again. With 500, "bonus of [coins] coins" becomes "bonus of 500 coins". The placeholder
// must not be empty, or the search would never end.
std::string replaceAll(std::string text, std::string_view placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace

bool WelcomeBonus::claimed() {
  return engine::PrefStore::active().getInt(PrefsConstants::WELCOME_BONUS_CLAIMED, 0) == 1;
}

void WelcomeBonus::start() {
  if (!showWelcomeBonus || claimed()) return;
  if (welcomeBonusDialog) {
    welcomeBonusDialog->setActive(true);
  } else {
    engine::Log::error("WelcomeBonus: welcomeBonusDialog is missing");
  }
  if (WelcomeBonusDialogText) {
    WelcomeBonusDialogText->setText(
        replaceAll(welcomeBonusWording, kCoinsPlaceholder, std::to_string(coinsGiftOnWelcome)));
  } else {
    engine::Log::error("WelcomeBonus: WelcomeBonusDialogText is missing");
  }
}

void WelcomeBonus::ClaimWelcomeBonus() {
  // Looked up once, so the same result decides both the payment and the flag stored at the end.
  engine::Ref<CoinManager> wallet = CoinManager::Instance();
  if (wallet) {
    wallet->AddCoins(coinsGiftOnWelcome);
  } else {
    engine::Log::error("WelcomeBonus: no CoinManager registered; the bonus stays unclaimed");
  }
  if (welcomeBonusDialog) welcomeBonusDialog->setActive(false);
  if (wallet) engine::PrefStore::active().setInt(PrefsConstants::WELCOME_BONUS_CLAIMED, 1);
}

}  // namespace Ravelin
