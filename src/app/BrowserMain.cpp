// The browser build's entry: main() opens the canvas and starts the runner, which lives until
// the page closes; the exported functions below are the page's bridge (BrowserBridge.js, BrowserStore.js).
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/BrowserLevelChecker.h"
#include "app/BrowserRunner.h"
#include "app/GameStart.h"
#include "app/PrefSnapshot.h"
#include "app/RunOptions.h"
#include "foundation/PrefsConstants.h"
#include "level/ShareCode.h"
#include "platform/core/DeferredAssets.h"
#include "platform/sdl_gl/Window.h"
#include "platform/store/PrefStore.h"
#include "scenes/LevelChecker.h"
#include "scenes/SharedLevelLink.h"

namespace {

// In the page's memory; BrowserStore.js keeps its values in IndexedDB. An older build's store
// file is here when the page carried it over.
constexpr const char* kStoreFile = "/store/prefs.sqlite";

EM_JS(int, savedValuesSize, (), {
  Module.curbsideSaved = Module.curbsideStore.takeLoaded();
  return lengthBytesUTF8(Module.curbsideSaved) + 1;
});

EM_JS(void, copySavedValues, (char* out, int size), {
  stringToUTF8(Module.curbsideSaved, out, size);
  Module.curbsideSaved = null;
});

// The page address's fragment ("#level=CODE" for a shared level), copied into `out`.
EM_JS(void, copyLocationHash, (char* out, int size), {
  stringToUTF8(window.location.hash || '', out, size);
});

// The levels' assets, downloaded after the menu shows (BrowserAssets.js).
EM_JS(void, fetchDeferredAssets, (), { Module.curbsideDeferredAssets.fetch(); });
EM_JS(double, deferredAssetsProgress, (), { return Module.curbsideDeferredAssets.progress(); });

EM_JS(int, pageIsTouchDevice, (), {
  return window.matchMedia && matchMedia('(pointer: coarse)').matches ? 1 : 0;
});

// Returns the values the page read from IndexedDB before main(), as PrefSnapshot's JSON.
std::string savedValues() {
  std::string json(static_cast<std::size_t>(savedValuesSize()), '\0');
  copySavedValues(json.data(), static_cast<int>(json.size()));
  json.resize(json.size() - 1);
  return json;
}

std::unique_ptr<BrowserRunner> runner;

}  // namespace

extern "C" {

/// Runs one automation command line; returns its JSON answer, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* curbside_command(const char* line) {
  static std::string answer;
  answer = runner ? runner->command(line) : R"({"error":"the game has not started"})";
  return answer.c_str();
}

/// Writes the stored values in `json` (PrefSnapshot's form) into the running game's store: the
/// page took them from IndexedDB after another tab wrote them, or after storage came back.
EMSCRIPTEN_KEEPALIVE void curbside_store_merge(const char* json) { PrefSnapshot::apply(engine::PrefStore::active(), json); }

/// Tells the game the tab was hidden (0) or shown (1): hidden pauses it as a window losing focus.
EMSCRIPTEN_KEEPALIVE void curbside_visible(int visible) {
  if (runner) runner->setVisible(visible != 0);
}

/// Keeps `quality` (0 Low, 1 High: what the first frames showed the device draws) as the
/// graphics quality unless the player has chosen one; multisampling follows on the next start.
EMSCRIPTEN_KEEPALIVE void curbside_choose_quality(int quality) {
  engine::PrefStore& store = engine::PrefStore::active();
  if (!store.hasKey(Ravelin::PrefsConstants::GRAPHICS_QUALITY)) {
    store.setInt(Ravelin::PrefsConstants::GRAPHICS_QUALITY, quality == 0 ? 0 : 1);
  }
}

/// Makes the renderer's GL objects again after the page's WebGL context came back.
EMSCRIPTEN_KEEPALIVE void curbside_context_restored() {
  if (runner) runner->restoreGraphics();
}

/// Takes a link the page's address changed to while the game runs ("#level=CODE": a shared level).
EMSCRIPTEN_KEEPALIVE void curbside_open_link(const char* link) { SharedLevelLink::follow(link); }

/// Presses the back key for one frame.
EMSCRIPTEN_KEEPALIVE void curbside_back() {
  if (runner) runner->back();
}

}  // extern "C"

int main() {
  const RunOptions options;
  engine::PrefStore::install(engine::PrefStore::openFile(kStoreFile));
  PrefSnapshot::apply(engine::PrefStore::active(), savedValues());
  // Until the first frames have chosen, a touch device starts without multisampling.
  const bool chosen = engine::PrefStore::active().hasKey(Ravelin::PrefsConstants::GRAPHICS_QUALITY);
  const int samples = chosen || !pageIsTouchDevice() ? multisamplesFor(storedGraphicsQuality()) : 0;
  auto window = engine::Window::open("Curbside", options.screenWidth, options.screenHeight, true, samples);
  if (!window) {
    std::fprintf(stderr, "curbside: no WebGL 2 canvas to draw on\n");
    return 1;
  }
  std::string hash(ShareCode::kMaxCodeChars + 64, '\0');
  copyLocationHash(hash.data(), static_cast<int>(hash.size()));
  SharedLevelLink::receive(hash.c_str());
  engine::DeferredAssets::install(
      {fetchDeferredAssets, [] { return static_cast<float>(deferredAssetsProgress()); }});
  LevelChecker::install(std::make_shared<BrowserLevelChecker>());  // the editor's Check, in a Web Worker
  runner = std::make_unique<BrowserRunner>(options, std::move(window));
  runner->start();
  return 0;
}
