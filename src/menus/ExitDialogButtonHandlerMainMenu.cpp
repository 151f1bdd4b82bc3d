#include "menus/ExitDialogButtonHandlerMainMenu.h"

#include "menus/GameBackHandler.h"
#include "menus/MenuServices.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace Ravelin {

void ExitDialogButtonHandlerMainMenu::ExitNoPressed() {
  GameBackHandler::closeExitDialog(gameObject());
}

void ExitDialogButtonHandlerMainMenu::ExitYesPressed() {
  MenuServices::playClickSound();
  MenuServices::pauseTimeScale();
  engine::Log::info("Quitting Application");
  engine::Application::quit();
}

}  // namespace Ravelin
