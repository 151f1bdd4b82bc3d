#pragma once

#include <iosfwd>

#include "app/RunOptions.h"

/// Runs the game without a window on fixed frame times, from the start-up scene on: either an
/// automation script, or the autoplay bot (the default when no script is given).
class HeadlessRunner {
 public:
  /// Prepares a run that prints its answers on `out` and script errors on `errors`, and reads a
  /// script named "-" from `in`.
  HeadlessRunner(RunOptions options, std::ostream& out, std::ostream& errors, std::istream& in)
      : options_(std::move(options)), out_(out), errors_(errors), in_(in) {}
  /// Runs to the end of the script or of the bot's levels; returns the process exit code.
  int run();

 private:
  RunOptions options_;
  std::ostream& out_;
  std::ostream& errors_;
  std::istream& in_;
};
