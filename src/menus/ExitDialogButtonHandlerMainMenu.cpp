/*
 * Answers an exit dialog whose Yes quits: No goes through GameBackHandler to restore the game,
 * while Yes pauses the time scale before asking the application to quit.
 */
#include "menus/ExitDialogButtonHandlerMainMenu.h"

#include "foundation/GameServices.h"
#include "menus/GameBackHandler.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace Ravelin {

void ExitDialogButtonHandlerMainMenu::ExitNoPressed() {
  GameBackHandler::closeExitDialog(gameObject());
}

void ExitDialogButtonHandlerMainMenu::ExitYesPressed() {
  GameServices::playClickSound();
  GameServices::pauseTimeScale();
  engine::Log::info("Quitting Application");
  engine::Application::quit();
}

}  // namespace Ravelin
