#pragma once

#include "app/RunOptions.h"

/// Runs the game without a window on fixed frame times: for now one level from a fresh (or the
/// given) store, driven by the scripted driver, printing how it ended.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(RunOptions options) : options_(std::move(options)) {}
  /// Runs to the result scene; returns the process exit code (0 when the level ended normally).
  int run();

 private:
  RunOptions options_;
};
