#pragma once

#include "menus/ExitDialogScene.h"
#include "platform/core/Component.h"

namespace Ravelin {

/// The exit dialog's buttons, set per dialog template to quit (MainMenu) or to return to the main
/// menu (OtherScene). Sits on the dialog's root object.
class ExitDialogButtonHandler : public engine::Component {
 public:
  ExitDialogScene exitDialogScene = ExitDialogScene::MainMenu;

  /// Brings back the speed and volume from before the dialog, closes it, clicks and lets the back
  /// key open a new one.
  void ExitNoPressed();
  /// Clicks; MainMenu: logs "Quitting Application" and quits; OtherScene: opens the main menu
  /// through the loading scene at normal speed and full volume.
  void ExitYesPressed();
};

}  // namespace Ravelin
