#include "menus/ExitDialogButtonHandlerGamePlay.h"

#include "foundation/PrefsConstants.h"
#include "menus/GameBackHandler.h"
#include "menus/MenuServices.h"

namespace Ravelin {

void ExitDialogButtonHandlerGamePlay::ExitNoPressed() {
  GameBackHandler::closeExitDialog(gameObject());
}

void ExitDialogButtonHandlerGamePlay::ExitYesPressed() {
  MenuServices::resumeTimeScale();
  MenuServices::openThroughLoading(PrefsConstants::MAIN_MENU_SCENE_NAME());
  MenuServices::playClickSound();
}

}  // namespace Ravelin
