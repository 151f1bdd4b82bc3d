#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "app/RunOptions.h"
#include "platform/core/Engine.h"

namespace engine {
class GlRenderer;
class Window;
}
class AutomationSession;

/// Plays the game in the page's canvas. The browser calls frame() once per display refresh, since
/// a blocking loop like the desktop runner's would freeze the tab; between frames the page runs
/// automation commands (docs/automation.md) and the history-back key through this runner. The
/// store lives in memory: after each commit the page gets its values and keeps the changed ones
/// in IndexedDB (BrowserStore.js).
class BrowserRunner {
 public:
  /// Prepares the game in `window` on the store already installed.
  BrowserRunner(const RunOptions& options, std::unique_ptr<engine::Window> window);
  ~BrowserRunner();
  BrowserRunner(const BrowserRunner&) = delete;
  BrowserRunner& operator=(const BrowserRunner&) = delete;

  /// Hands the frames to the browser's loop and returns at once; the runner must then live on.
  void start();
  /// Runs one automation command line now, between frames; returns its JSON answer: the query's
  /// own line, {"ok":true} for a command that answers nothing, or {"error":"why"}.
  std::string command(const std::string& line);
  /// Hidden: lets go of all input and pauses as a desktop window losing focus does, in a frame run
  /// at once (a hidden tab gets no more). Shown: the game takes input again, the pause screen
  /// waiting, and the hidden time is no frame time.
  void setVisible(bool visible);
  /// Draws with a new renderer, its GL objects made again: the page's WebGL context was lost and
  /// has been restored, and every object of the old one is gone.
  void restoreGraphics();
  /// Presses the back key for the next frame (the browser's history back, Android's back key).
  void back() { backPending_ = true; }

 private:
  // One frame of real time; called by the browser.
  void frame();

  std::unique_ptr<engine::Window> window_;
  engine::Engine engine_;
  std::ostringstream answers_;  // what automation queries print, taken by command()
  std::unique_ptr<AutomationSession> session_;
  engine::GlRenderer* renderer_ = nullptr;  // owned by the engine
  double lastFrameMs_ = 0.0;
  bool backPending_ = false;
  bool backHeld_ = false;
};
