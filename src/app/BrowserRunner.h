#pragma once

#include <memory>
#include <sstream>
#include <string>

#include "app/RunOptions.h"
#include "platform/core/Engine.h"

namespace engine {
class Window;
}
class AutomationSession;

/// Plays the game in the page's canvas. The browser calls frame() once per display refresh, since
/// a blocking loop like the desktop runner's would freeze the tab; between frames the page runs
/// automation commands (docs/automation.md) and the history-back key through this runner. The
/// store lives in IndexedDB: after each committed write the page is asked to copy it there.
class BrowserRunner {
 public:
  /// Prepares the game in `window`; the store is at `storeFile`, inside the page's IndexedDB mount.
  BrowserRunner(const RunOptions& options, std::unique_ptr<engine::Window> window,
                const std::string& storeFile);
  ~BrowserRunner();
  BrowserRunner(const BrowserRunner&) = delete;
  BrowserRunner& operator=(const BrowserRunner&) = delete;

  /// Hands the frames to the browser's loop and returns at once; the runner must then live on.
  void start();
  /// Runs one automation command line now, between frames; returns its JSON answer: the query's
  /// own line, {"ok":true} for a command that answers nothing, or {"error":"why"}.
  std::string command(const std::string& line);
  /// Presses the back key for the next frame (the browser's history back, Android's back key).
  void back() { backPending_ = true; }

 private:
  // One frame of real time; called by the browser.
  void frame();

  std::unique_ptr<engine::Window> window_;
  engine::Engine engine_;
  std::ostringstream answers_;  // what automation queries print, taken by command()
  std::unique_ptr<AutomationSession> session_;
  double lastFrameMs_ = 0.0;
  bool backPending_ = false;
  bool backHeld_ = false;
};
