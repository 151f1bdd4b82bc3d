#include "app/GameStart.h"

#include "foundation/PrefsConstants.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/store/PrefStore.h"
#include "scenes/SceneRegistry.h"

void startGame(engine::Engine& engine, const std::filesystem::path& storeFile, bool headless) {
  engine::PrefStore::install(engine::PrefStore::openFile(storeFile));
  engine::AudioClip::registerWavReader();
  engine::Application::setHeadless(headless);
  registerGameScenes(engine);
  engine.loadScene(Ravelin::PrefsConstants::START_UP_LOADING_SCENE_NAME());
}
