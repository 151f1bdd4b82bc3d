#include "app/BrowserRunner.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "app/AutomationCommand.h"
#include "app/AutomationSession.h"
#include "app/BrowserTiltSensor.h"
#include "app/GameStart.h"
#include "app/PrefSnapshot.h"
#include "platform/core/DeferredAssets.h"
#include "platform/core/Input.h"
#include "platform/device/Application.h"
#include "platform/device/UrlOpener.h"
#include "platform/render/ScreenCapture.h"
#include "platform/sdl_gl/GlRenderer.h"
#include "platform/sdl_gl/GlTextureCache.h"
#include "platform/sdl_gl/SdlAudioOutput.h"
#include "platform/sdl_gl/Window.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiEventSystem.h"

namespace {

// Hands the store's values to the page after a commit; it writes the changed ones to IndexedDB.
EM_JS(void, storeChanged, (const char* json), {
  Module.curbsideStore.changed(UTF8ToString(json));
});

void commitToPage() { storeChanged(PrefSnapshot::toJson(engine::PrefStore::active()).c_str()); }

// The game asked to quit: the store's last write, then the page says so (a tab can't close itself).
EM_JS(void, announceQuit, (), {
  Module.curbsideStore.flush();
  if (Module.curbsideQuit) Module.curbsideQuit();
});

// The page's safe-area insets in canvas pixels (left, top, right, bottom), measured now so a turn's
// first frame has them, then canvas pixels per CSS pixel in thousandths.
EM_JS(void, pageSafeInsets, (int* out), {
  if (Module.curbsideMeasureInsets) Module.curbsideMeasureInsets();
  var insets = Module.curbsideInsets || [0, 0, 0, 0];
  for (var i = 0; i < 4; ++i) HEAP32[(out >> 2) + i] = insets[i];
  var c = Module.canvas;
  HEAP32[(out >> 2) + 4] = c && c.clientWidth ? Math.round(c.width / c.clientWidth * 1000) : 1000;
});

}  // namespace

BrowserRunner::BrowserRunner(const RunOptions& options, std::unique_ptr<engine::Window> window)
    : window_(std::move(window)), engine_(engine::EngineConfig{options.seed}) {
  startGameOnInstalledStore(engine_, false);
  engine::PrefStore::setCommitListener(commitToPage);
  commitToPage();  // values carried over from an older build's store file are written at once
  engine::UrlOpener::setHeadless(false);
  if (auto sound = engine::SdlAudioOutput::open()) engine::AudioOutput::install(std::move(sound));
  engine::UiEventSystem::install();
  renderer_ = &engine::GlRenderer::install();
  renderer_->setQualitySource(storedGraphicsQuality);
  // A lost WebGL context is rebuilt from the textures' pixels (restoreGraphics).
  engine::GlTextureCache::keepPixelsForNewContexts(true);
  engine::ScreenCapture::setFolder("/captures");
  session_ = std::make_unique<AutomationSession>(engine_, options.frameTime, answers_);
  engine::TiltSensor::install(std::make_unique<BrowserTiltSensor>());
}

BrowserRunner::~BrowserRunner() = default;

void BrowserRunner::start() {
  // Taken here so the first frame's delta counts from the start of the loop, not from zero.
  lastFrameMs_ = emscripten_get_now();
  // The first 0 leaves the pace to the browser's requestAnimationFrame; the second makes the call
  // return instead of simulating an endless loop.
  emscripten_set_main_loop_arg([](void* self) { static_cast<BrowserRunner*>(self)->frame(); }, this, 0, 0);
}

void BrowserRunner::frame() {
  if (!window_->pumpEvents(engine_.input()) || engine_.quitRequested()) {
    emscripten_cancel_main_loop();
    announceQuit();
    return;
  }
  // Back is a press seen for one whole frame, let go on the next.
  if (backHeld_) {
    engine_.input().releaseKey(engine::Key::Escape);
    backHeld_ = false;
  }
  if (backPending_) {
    engine_.input().pressKey(engine::Key::Escape);
    backPending_ = false;
    backHeld_ = true;
  }
  int insets[5] = {};
  pageSafeInsets(insets);
  engine::Screen::setSafeInsets({insets[0], insets[1], insets[2], insets[3]});
  engine::Screen::setPixelsPerPoint(static_cast<float>(insets[4]) / 1000.0f);
  engine::DeferredAssets::poll();  // what waited for the levels' pack, once it has come
  const double now = emscripten_get_now();
  engine_.frame((now - lastFrameMs_) / 1000.0);
  lastFrameMs_ = now;
  window_->present();
}

void BrowserRunner::setVisible(bool visible) {
  if (!visible) engine_.input().releaseAll();
  engine::Application::setFocused(visible);
  if (!visible) engine_.frame(0.0);
  lastFrameMs_ = emscripten_get_now();
}

void BrowserRunner::restoreGraphics() {
  engine_.removeModule(*renderer_);
  renderer_ = &engine_.addModule(std::make_unique<engine::GlRenderer>());
  renderer_->setQualitySource(storedGraphicsQuality);
}

std::string BrowserRunner::command(const std::string& line) {
  AutomationCommand parsed;
  if (!AutomationCommand::parse(line, 1, parsed)) return nlohmann::json{{"error", "no command"}}.dump();
  std::string error;
  // The buffer still holds the previous command's output, which would otherwise be joined to this
  // answer.
  answers_.str({});
  if (!session_->run(parsed, error)) return nlohmann::json{{"error", error}}.dump();
  std::string answer = answers_.str();
  while (!answer.empty() && answer.back() == '\n') answer.pop_back();
  return answer.empty() ? nlohmann::json{{"ok", true}}.dump() : answer;
}
