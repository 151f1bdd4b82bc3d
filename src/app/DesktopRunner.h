#pragma once

#include "app/RunOptions.h"

namespace engine {
class Window;
}

/// Plays the game in a window on real frame time from the start-up scene on, until the window is
/// closed or the game quits: keyboard and mouse in, OpenGL and SDL sound out. The window's size
/// and fullscreen are remembered across runs; without vsync frames are capped at the display's
/// refresh rate.
class DesktopRunner {
 public:
  /// Prepares a run in `window`, which must outlive it, on the store already installed.
  DesktopRunner(RunOptions options, engine::Window& window)
      : options_(std::move(options)), window_(window) {}
  /// Runs the game; returns the process exit code.
  int run();

 private:
  static constexpr int kMinWindowSide = 200;   // screen coordinates; a stored size outside is ignored
  static constexpr int kMaxWindowSide = 8192;

  // Brings back the window size and fullscreen stored by the last run.
  void restoreWindow();
  // Stores a fullscreen switch made with F11 or Alt+Enter; called each frame, so it compares
  // against the state last seen rather than reading the store.
  void rememberFullScreen();
  // Stores the windowed size for the next run.
  void rememberWindowSize();

  RunOptions options_;
  engine::Window& window_;
  bool fullScreenSeen_ = false;  // the screen's fullscreen state as last stored or restored
};
