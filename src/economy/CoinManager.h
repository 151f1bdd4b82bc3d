#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"
#include "platform/ui/Text.h"
#include "ui/AnimateText.h"

namespace Ravelin {

/// The scene's coin wallet over the stored "TotalCoins": adds and spends, keeps the scene's coin
/// texts up to date, counts some of them up with a sound and floats the amount of a spend.
/// It keeps no copy of the balance: the store is the only record.
class CoinManager : public engine::Component, public engine::SceneSingleton<CoinManager> {
 public:
  std::vector<engine::Ref<engine::Text>> coinsTextArray;             // plain balance texts
  std::vector<engine::Ref<engine::Text>> coinsTextWithCountingAnim;  // count up on a gift
  engine::Ref<AnimateText> animatedText;                             // floats "-<amount>"
  engine::IntEvent OnCoinsUpgrade;  // receives the balance before each change

  /// Registers this wallet as Instance.
  void awake() override;
  /// Shows the stored balance in every coin text.
  void start() override;

  /// Adds `coins` to the stored balance, raises OnCoinsUpgrade and refreshes the texts, counting
  /// the animated ones up from the old balance.
  void AddCoins(int coins);
  /// Spends `coins` when the balance covers them: stores, raises OnCoinsUpgrade, shows the new
  /// balance at once and floats "-<coins>". Otherwise changes nothing.
  void RemoveCoins(int coins);
  /// Returns whether the balance covers `coins`; with `playSound` a shortfall plays the failure
  /// jingle on the sound manager's event player. Logs the balance.
  bool hasCoins(int coins, bool playSound);
  /// Returns the stored balance, 0 when absent.
  int getTotalCoins() const;

 private:
  void storeAndAnnounce(int previous, int total);
};

}  // namespace Ravelin
