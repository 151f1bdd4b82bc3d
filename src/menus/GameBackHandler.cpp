#include "menus/GameBackHandler.h"

#include "foundation/GameServices.h"
#include "platform/core/Input.h"

namespace Ravelin {

engine::RunStatic<engine::Ref<GameBackHandler>> GameBackHandler::instance;

engine::Ref<GameBackHandler> GameBackHandler::Instance() { return *instance; }

void GameBackHandler::awake() { instance = engine::Ref<GameBackHandler>(this); }

void GameBackHandler::update() {
  if (engine::Input::getKeyDown(engine::Key::Escape)) showBackDialog();
}

void GameBackHandler::showBackDialog() {
  if (isDialogOpen) return;
  exitDialog = exitDialogTemplate.instantiate();
  // Without a dialog nothing could resume the game or clear the flag; the Prefab said why.
  if (!exitDialog) return;
  GameServices::pauseTimeScale();
  isDialogOpen = true;
}

void GameBackHandler::closeExitDialog(engine::GameObject& dialog) {
  GameServices::resumeTimeScale();
  engine::destroy(dialog);
  GameServices::playClickSound();
}

}  // namespace Ravelin
