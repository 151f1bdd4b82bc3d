#pragma once

#include "app/RunOptions.h"

namespace engine {
class Window;
}

/// Plays the game in a window on real frame time from the start-up scene on, until the window is
/// closed or the game quits: keyboard and mouse in, OpenGL and SDL sound out.
class DesktopRunner {
 public:
  /// Prepares a run in `window`, which must outlive it.
  DesktopRunner(RunOptions options, engine::Window& window)
      : options_(std::move(options)), window_(window) {}
  /// Runs the game; returns the process exit code.
  int run();

 private:
  RunOptions options_;
  engine::Window& window_;
};
