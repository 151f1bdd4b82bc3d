#include "menus/GamePlayButtonHandler.h"

#include "ads/AdsHandler.h"
#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"

namespace Ravelin {

engine::RunStatic<engine::Ref<GamePlayButtonHandler>> GamePlayButtonHandler::instance;

engine::Ref<GamePlayButtonHandler> GamePlayButtonHandler::Instance() { return *instance; }

void GamePlayButtonHandler::awake() { instance = engine::Ref<GamePlayButtonHandler>(this); }

void GamePlayButtonHandler::showPauseScreen(bool show) {
  if (pauseScreen) {
    pauseScreen->setActive(show);
  } else {
    engine::Log::error("Pause Screen Missing!!!");
  }
}

void GamePlayButtonHandler::PauseBtnClicked() {
  showPauseScreen(true);
  GameServices::pauseTimeScale();
  GameServices::playClickSound();
  GameServices::placeAd(&AdsHandler::showGamePauseAd, "pause ad");
  engine::AudioListener::setVolume(0.0f);
}

void GamePlayButtonHandler::ResumeBtnClicked() {
  showPauseScreen(false);
  GameServices::resumeTimeScale();
  GameServices::playClickSound();
  engine::AudioListener::setVolume(1.0f);
}

void GamePlayButtonHandler::RestartBtnClicked() {
  GameServices::playClickSound();
  GameServices::openAtNormalSpeed(PrefsConstants::GAMEPLAY_SCENE_NAME());
}

void GamePlayButtonHandler::BackToHomeBtnClicked() {
  GameServices::playClickSound();
  GameServices::openAtNormalSpeed(PrefsConstants::MAIN_MENU_SCENE_NAME());
  GameServices::placeAd(&AdsHandler::showBackToHomeAd, "back-to-home ad");
}

}  // namespace Ravelin
