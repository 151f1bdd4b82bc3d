#include "app/DesktopRunner.h"

#include <chrono>
#include <filesystem>

#include "app/GameStart.h"
#include "app/PhotoMode.h"
#include "platform/core/Engine.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlAudioOutput.h"
#include "platform/desktop/Window.h"
#include "platform/render/ScreenCapture.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/UiEventSystem.h"

int DesktopRunner::run() {
  engine::Engine engine(engine::EngineConfig{options_.seed});
  startGame(engine, options_.storeFile.empty() ? engine::PrefStore::defaultPath()
                                               : std::filesystem::path(options_.storeFile),
            false);
  if (options_.photoMode) PhotoMode::install();
  if (auto sound = engine::SdlAudioOutput::open()) engine::AudioOutput::install(std::move(sound));
  engine::UiEventSystem::install();
  engine::GlRenderer::install().setQualitySource(storedGraphicsQuality);
  engine::ScreenCapture::setFolder(desktopCapturesFolder());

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
