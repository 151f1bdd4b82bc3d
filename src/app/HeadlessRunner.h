#pragma once

#include "app/RunOptions.h"

/// Runs the game without a window on fixed frame times, from the start-up scene on: either an
/// automation script, or the autoplay bot (the default when no script is given).
class HeadlessRunner {
 public:
  explicit HeadlessRunner(RunOptions options) : options_(std::move(options)) {}
  /// Runs to the end of the script or of the bot's levels; returns the process exit code.
  int run();

 private:
  RunOptions options_;
};
