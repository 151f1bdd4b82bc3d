#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Ravelin {

/// Offers a one-time coin gift in a dialog on every visit of its scene until the player claims it;
/// the claim pays through the scene's CoinManager and stores "WelcomeBonusClaimed".
class WelcomeBonus : public engine::Component {
 public:
  bool showWelcomeBonus = false;  // the dialog is offered only when set
  engine::Ref<engine::GameObject> welcomeBonusDialog;
  engine::Ref<engine::Text> WelcomeBonusDialogText;
  int coinsGiftOnWelcome = 500;  // coins
  std::string welcomeBonusWording = "Welcome! \nClaim your welcome bonus of [coins] coins";

  /// Opens the dialog, with "[coins]" in the wording replaced by the gift, unless it is switched
  /// off or already claimed.
  void start() override;

  /// Pays the gift through the wallet, closes the dialog and stores the claim (claim button).
  /// Without a wallet nothing is paid or stored, so the offer comes back on the next visit.
  void ClaimWelcomeBonus();

 private:
  static bool claimed();
};

}  // namespace Ravelin
