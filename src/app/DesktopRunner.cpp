#include "app/DesktopRunner.h"

#include <chrono>
#include <filesystem>

#include "foundation/PrefsConstants.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "platform/desktop/Window.h"
#include "platform/device/Application.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiEventSystem.h"
#include "scenes/SceneRegistry.h"

int DesktopRunner::run() {
  engine::Engine engine(engine::EngineConfig{options_.seed});
  engine::PrefStore::install(engine::PrefStore::openFile(
      options_.storeFile.empty() ? engine::PrefStore::defaultPath()
                                 : std::filesystem::path(options_.storeFile)));
  engine::AudioClip::registerWavReader();
  if (auto sound = engine::SdlAudioOutput::open()) engine::AudioOutput::install(std::move(sound));
  engine::Application::setHeadless(false);
  engine::UiEventSystem::install();
  engine::GlRenderer::install();
  registerGameScenes(engine);
  engine.loadScene(Ravelin::PrefsConstants::START_UP_LOADING_SCENE_NAME());

  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (window_.pumpEvents(engine.input()) && !engine.quitRequested()) {
    const Clock::time_point now = Clock::now();
    engine.frame(std::chrono::duration<double>(now - last).count());
    last = now;
    window_.present();
  }
  return 0;
}
