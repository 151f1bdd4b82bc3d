/*
 * Carries out the exit dialog's two answers: No hands the dialog to GameBackHandler, which
 * restores the game, while Yes leaves by the route chosen in exitDialogScene.
 */
#include "menus/ExitDialogButtonHandler.h"

#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "menus/GameBackHandler.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace Ravelin {

void ExitDialogButtonHandler::ExitNoPressed() {
  // Passes this component's own object, which is what gets destroyed.
  GameBackHandler::closeExitDialog(gameObject());
}

void ExitDialogButtonHandler::ExitYesPressed() {
  GameServices::playClickSound();
  switch (exitDialogScene) {
    case ExitDialogScene::OtherScene:
      // Full volume too: the dialog may stand over the muted pause screen.
      GameServices::openAtNormalSpeed(PrefsConstants::MAIN_MENU_SCENE_NAME());
      break;
    case ExitDialogScene::MainMenu:
      engine::Log::info("Quitting Application");
      engine::Application::quit();
      break;
  }
}

}  // namespace Ravelin
