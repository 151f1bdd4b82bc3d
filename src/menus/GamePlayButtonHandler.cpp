#include "menus/GamePlayButtonHandler.h"

#include "ads/AdsHandler.h"
#include "foundation/GameServices.h"
#include "platform/audio/AudioListener.h"
#include "level/GameController.h"
#include "level/Timer.h"
#include "menus/BackKeyTarget.h"
#include "menus/GameBackHandler.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"

namespace Ravelin {

void GamePlayButtonHandler::awake() { registerInstance(); }

void GamePlayButtonHandler::showPauseScreen(bool show) {
  if (pauseScreen) {
    pauseScreen->setActive(show);
  } else {
    engine::Log::error("Pause Screen Missing!!!");
  }
}

void GamePlayButtonHandler::update() {
  // Fires on the change from focused to unfocused, so an app that stays in the background is not
  // paused again each frame.
  const bool focused = engine::Application::isFocused();
  // As a phone game pauses in the background; a panel already holding the game stays as it is.
  if (wasFocused_ && !focused && isDriving()) PauseBtnClicked();
  // Must be stored before the early return below, or frames without a Pause key would leave the
  // old focus state behind.
  wasFocused_ = focused;
  // Start (or Pause) pauses a drive and resumes from the pause screen when nothing covers it.
  if (!engine::Input::getKeyDown(engine::Key::Pause)) return;
  if (isDriving()) {
    PauseBtnClicked();
  } else if (pauseScreen && pauseScreen->activeInHierarchy() && !BackKeyTarget::topmost()) {
    // A scene without a back handler counts as having no exit dialog, so the key still resumes
    // there.
    if (auto back = GameBackHandler::Instance(); !back || !back->isDialogOpen) ResumeBtnClicked();
  }
}

bool GamePlayButtonHandler::isDriving() const {
  auto open = [](const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
  };
  if (open(pauseScreen)) return false;
  if (auto back = GameBackHandler::Instance(); back && back->isDialogOpen) return false;
  const engine::Ref<GameController> controller = GameController::Instance();
  // Without a GameController the answer is false, so neither focus loss nor the key can pause.
  return controller && !open(controller->objectiveScreen) &&
         !open(controller->gameCompleteDialog) && !open(controller->gameFailedDialog);
}

void GamePlayButtonHandler::PauseBtnClicked() {
  showPauseScreen(true);
  GameServices::pauseTimeScale();
  // The paused scale only slows the countdown; held, a long pause can't lose the level.
  if (auto timer = Timer::Instance()) timer->holdCountdown();
  GameServices::playClickSound();
  GameServices::placeAd(&AdsHandler::showGamePauseAd, "pause ad");
  engine::AudioListener::setVolume(0.0f);
}

void GamePlayButtonHandler::ResumeBtnClicked() {
  showPauseScreen(false);
  GameServices::resumeTimeScale();
  if (auto timer = Timer::Instance()) timer->releaseCountdown();
  GameServices::playClickSound();
  engine::AudioListener::setVolume(1.0f);
}

void GamePlayButtonHandler::RestartBtnClicked() { GameServices::restartLevel(); }

void GamePlayButtonHandler::BackToHomeBtnClicked() { GameServices::returnHome(); }

}  // namespace Ravelin
