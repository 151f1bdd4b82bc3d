#include "app/DesktopRunner.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "app/GameStart.h"
#include "app/PhotoMode.h"
#include "app/RunRecording.h"
#include "app/SessionRecorder.h"
#include "app/StopSignal.h"
#include "foundation/PlayerSettings.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/Engine.h"
#include "platform/render/ScreenCapture.h"
#include "platform/sdl_gl/GlRenderer.h"
#include "platform/sdl_gl/SdlAudioOutput.h"
#include "platform/sdl_gl/Window.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiEventSystem.h"

int DesktopRunner::run() {
  // Found now, not after the whole run has played.
  if (std::string error; !options_.recordFile.empty() && !RunRecording::canWrite(options_.recordFile, error)) {
    std::fprintf(stderr, "curbside: %s\n", error.c_str());
    return 2;
  }
  engine::Engine engine(engine::EngineConfig{options_.seed});
  startGameOnInstalledStore(engine, false);
  if (options_.photoMode) PhotoMode::install();
  if (auto sound = engine::SdlAudioOutput::open()) engine::AudioOutput::install(std::move(sound));
  engine::UiEventSystem::install();
  engine::GlRenderer::install().setQualitySource(storedGraphicsQuality);
  engine::ScreenCapture::setFolder(desktopCapturesFolder());

  restoreWindow();
  engine.addModule(std::make_unique<StopSignal>(engine));  // after SDL, whose handlers it replaces

  SessionRecorder* recorder = options_.recordFile.empty()
                                  ? nullptr
                                  : &engine.addModule(std::make_unique<SessionRecorder>(engine, options_.seed));
  using Clock = std::chrono::steady_clock;
  // Without vsync a menu would spin a core at hundreds of frames a second: cap at the display's.
  const bool paced = !window_.hasVsync();
  const auto period = std::chrono::duration<double>(1.0 / window_.refreshRate());
  Clock::time_point last = Clock::now();
  while (window_.pumpEvents(engine.input()) && !engine.quitRequested()) {
    rememberFullScreen();
    const Clock::time_point now = Clock::now();
    engine.frame(std::chrono::duration<double>(now - last).count());
    last = now;
    window_.present();
    if (paced) std::this_thread::sleep_until(last + std::chrono::duration_cast<Clock::duration>(period));
  }
  rememberWindowSize();
  std::string error;
  if (recorder && !recorder->save(options_.recordFile, error)) {
    std::fprintf(stderr, "curbside: %s\n", error.c_str());
    return 2;
  }
  return StopSignal::exitCode(0);
}

void DesktopRunner::restoreWindow() {
  engine::PrefStore& store = engine::PrefStore::active();
  const int width = store.getInt(Ravelin::PrefsConstants::WINDOW_WIDTH, 0);
  const int height = store.getInt(Ravelin::PrefsConstants::WINDOW_HEIGHT, 0);
  // A size asked for with --screen wins over the remembered one.
  const bool sizeAsked = options_.screenWidth != RunOptions{}.screenWidth ||
                         options_.screenHeight != RunOptions{}.screenHeight;
  // Both sides must be within the limits, or the stored size is ignored as a whole.
  if (!sizeAsked && width >= kMinWindowSide && height >= kMinWindowSide && width <= kMaxWindowSide &&
      height <= kMaxWindowSide) {
    window_.setWindowedSize(width, height);
  }
  engine::Screen::setFullScreen(Ravelin::PlayerSettings::fullScreen());
  // Reads the state back as the baseline, so rememberFullScreen() reacts only to later switches.
  fullScreenSeen_ = engine::Screen::fullScreen();
}

void DesktopRunner::rememberFullScreen() {
  // F11 and Alt+Enter switch the screen without the settings screen: keep the store in step.
  // A switch made on the settings screen is stored already; storing it again is harmless.
  if (engine::Screen::fullScreen() != fullScreenSeen_) {
    fullScreenSeen_ = engine::Screen::fullScreen();
    Ravelin::PlayerSettings::setFullScreen(fullScreenSeen_);
  }
}

// Writes the two keys that restoreWindow() reads on the next start.
void DesktopRunner::rememberWindowSize() {
  const engine::Vector2 size = window_.windowedSize();
  engine::PrefStore& store = engine::PrefStore::active();
  store.setInt(Ravelin::PrefsConstants::WINDOW_WIDTH, static_cast<int>(size.x));
  store.setInt(Ravelin::PrefsConstants::WINDOW_HEIGHT, static_cast<int>(size.y));
}
