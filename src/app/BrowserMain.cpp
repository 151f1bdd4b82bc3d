// The browser build's entry: main() opens the canvas and starts the runner, which lives until
// the page closes; the exported functions below are the page's bridge (web/curbside-pre.js).
#include <emscripten/emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/BrowserRunner.h"
#include "app/GameStart.h"
#include "app/RunOptions.h"
#include "platform/desktop/Window.h"

namespace {

// The page mounts IndexedDB here before main() runs.
constexpr const char* kStoreFile = "/store/prefs.sqlite";

std::unique_ptr<BrowserRunner> runner;

}  // namespace

extern "C" {

/// Runs one automation command line; returns its JSON answer, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* curbside_command(const char* line) {
  static std::string answer;
  answer = runner ? runner->command(line) : R"({"error":"the game has not started"})";
  return answer.c_str();
}

/// Presses the back key for one frame.
EMSCRIPTEN_KEEPALIVE void curbside_back() {
  if (runner) runner->back();
}

}  // extern "C"

int main() {
  const RunOptions options;
  const int samples = multisamplesFor(graphicsQualityStoredIn(kStoreFile));
  auto window = engine::Window::open("Curbside", options.screenWidth, options.screenHeight, true, samples);
  if (!window) {
    std::fprintf(stderr, "curbside: no WebGL 2 canvas to draw on\n");
    return 1;
  }
  runner = std::make_unique<BrowserRunner>(options, std::move(window), kStoreFile);
  runner->start();
  return 0;
}
