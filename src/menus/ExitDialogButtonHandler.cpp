#include "menus/ExitDialogButtonHandler.h"

#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "menus/GameBackHandler.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace Ravelin {

void ExitDialogButtonHandler::ExitNoPressed() {
  GameBackHandler::closeExitDialog(gameObject());
  if (auto backHandler = GameBackHandler::Instance()) backHandler->isDialogOpen = false;
}

void ExitDialogButtonHandler::ExitYesPressed() {
  GameServices::playClickSound();
  switch (exitDialogScene) {
    case ExitDialogScene::OtherScene:
      GameServices::resumeTimeScale();
      GameServices::openThroughLoading(PrefsConstants::MAIN_MENU_SCENE_NAME());
      break;
    case ExitDialogScene::MainMenu:
      engine::Log::info("Quitting Application");
      engine::Application::quit();
      break;
  }
}

}  // namespace Ravelin
