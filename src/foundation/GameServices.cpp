/*
 * Changes scenes in two steps: the target's name goes into the preference store, then the loading
 * scene is requested. The restart and home actions build on this and also undo a pause by
 * restoring time scale and volume. Sounds and ads look up the current scene's manager on each
 * call, so no reference outlives its scene. The home scene's name is the only state kept here.
 */
#include "foundation/GameServices.h"

#include <utility>

#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "foundation/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {

void GameServices::openThroughLoading(const std::string& sceneName) {
  engine::PrefStore::active().setString(PrefsConstants::AFTER_LOADING_SCENE_NAME, sceneName);
  engine::Engine::current().loadScene(PrefsConstants::LOADING_SCENE_NAME());
}

void GameServices::openAtNormalSpeed(const std::string& sceneName) {
  openThroughLoading(sceneName);
  // The load waits for the end of the frame, so speed and volume are already back to normal when
  // the loading scene starts.
  resumeTimeScale();
  engine::AudioListener::setVolume(1.0f);
}

void GameServices::restartLevel() {
  playClickSound();
  openAtNormalSpeed(PrefsConstants::GAMEPLAY_SCENE_NAME());
}

namespace {

// Empty until setHomeScene is called; returnHome then falls back to the main menu.
engine::RunStatic<std::string> home;

}  // namespace

void GameServices::setHomeScene(std::string sceneName) { home = std::move(sceneName); }

const std::string& GameServices::homeScene() { return *home; }

void GameServices::returnHome() {
  playClickSound();
  openAtNormalSpeed(homeScene().empty() ? PrefsConstants::MAIN_MENU_SCENE_NAME() : homeScene());
  // This scene's AdsHandler can still be found here, because the requested load has not happened
  // yet.
  placeAd(&AdsHandler::showBackToHomeAd, "back-to-home ad");
}

void GameServices::playClickSound() {
  if (auto sounds = SoundManager::Instance()) {
    sounds->playButtonClickSound();
  } else {
    engine::Log::error("No SoundManager in this scene; click sound skipped");
  }
}

void GameServices::playClip(GameSettings::Clip clip, std::string_view what) {
  if (auto sounds = SoundManager::Instance()) {
    sounds->PlayClip(std::move(clip));
  } else {
    engine::Log::error("No SoundManager in this scene; " + std::string(what) + " skipped");
  }
}

void GameServices::placeAd(void (AdsHandler::*placement)(), std::string_view what) {
  if (auto ads = AdsHandler::Instance()) {
    (ads.get()->*placement)();
  } else {
    engine::Log::error("No AdsHandler in this scene; " + std::string(what) + " skipped");
  }
}

void GameServices::pauseTimeScale() {
  engine::Time::setTimeScale(GameSettings::getPausedTimeScale());
}

void GameServices::resumeTimeScale() {
  engine::Time::setTimeScale(GameSettings::getResumedTimeScale());
}

void GameServices::setActive(const engine::Ref<engine::GameObject>& object, bool active,
                             std::string_view what) {
  if (object) {
    object->setActive(active);
  } else {
    engine::Log::error(std::string(what) + " missing");
  }
}

std::string GameServices::storePageUrl() {
  return "market://details?id=" + engine::Application::identifier();
}

}  // namespace Ravelin
