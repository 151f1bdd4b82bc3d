/*
 * Answers an exit dialog with a fixed route: No leaves closing and restoring to GameBackHandler,
 * and Yes requests the main menu without closing the dialog itself.
 */
#include "menus/ExitDialogButtonHandlerGamePlay.h"

#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "menus/GameBackHandler.h"

namespace Ravelin {

void ExitDialogButtonHandlerGamePlay::ExitNoPressed() {
  GameBackHandler::closeExitDialog(gameObject());
}

void ExitDialogButtonHandlerGamePlay::ExitYesPressed() {
  GameServices::openAtNormalSpeed(PrefsConstants::MAIN_MENU_SCENE_NAME());
  GameServices::playClickSound();
}

}  // namespace Ravelin
