#include "menus/GameBackHandler.h"

#include "foundation/GameServices.h"
#include "level/Timer.h"
#include "menus/BackKeyTarget.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"

namespace Ravelin {

void GameBackHandler::awake() { registerInstance(); }

void GameBackHandler::update() {
  if (!engine::Input::getKeyDown(engine::Key::Escape)) return;
  if (BackKeyTarget* target = BackKeyTarget::topmost()) {
    target->onBack.invoke();
  } else {
    showBackDialog();
  }
}

void GameBackHandler::showBackDialog() {
  if (isDialogOpen) return;
  const float timeScale = engine::Time::timeScale();
  exitDialog = exitDialogTemplate.instantiate();
  // Without a dialog nothing could resume the game or clear the flag; the Prefab said why.
  if (!exitDialog) return;
  timeScaleBeforeDialog_ = timeScale;
  volumeBeforeDialog_ = engine::AudioListener::volume();
  GameServices::pauseTimeScale();
  // Over a drive the dialog is a pause too; over the pause screen the screen holds it already.
  if (auto timer = Timer::Instance()) heldCountdown_ = timer->holdCountdown();
  isDialogOpen = true;
}

void GameBackHandler::closeExitDialog(engine::GameObject& dialog) {
  if (auto handler = Instance()) {
    engine::Time::setTimeScale(handler->timeScaleBeforeDialog_);
    engine::AudioListener::setVolume(handler->volumeBeforeDialog_);
    handler->isDialogOpen = false;
    if (handler->heldCountdown_) {
      if (auto timer = Timer::Instance()) timer->releaseCountdown();
      handler->heldCountdown_ = false;
    }
  } else {
    GameServices::resumeTimeScale();
  }
  engine::destroy(dialog);
  GameServices::playClickSound();
}

}  // namespace Ravelin
