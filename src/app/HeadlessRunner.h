#pragma once

#include <functional>
#include <iosfwd>
#include <memory>

#include "app/FrameCapture.h"
#include "app/RunOptions.h"

/// Runs the game without a window on fixed frame times, from the start-up scene on: either an
/// automation script, or the autoplay bot (the default when no script is given).
class HeadlessRunner {
 public:
  /// Starts drawing every frame of the running engine offscreen; returns what captures them, or
  /// null after an error line saying why. The result outlives the engine.
  using RenderStart = std::function<std::unique_ptr<FrameCapture>()>;

  /// Prepares a run that prints its answers on `out` and script errors on `errors`, and reads a
  /// script named "-" from `in`. `startRendering` serves --render; without it --render fails.
  HeadlessRunner(RunOptions options, std::ostream& out, std::ostream& errors, std::istream& in,
                 RenderStart startRendering = {})
      : options_(std::move(options)), out_(out), errors_(errors), in_(in),
        startRendering_(std::move(startRendering)) {}
  /// Runs to the end of the script or of the bot's levels; returns the process exit code.
  int run();

 private:
  RunOptions options_;
  std::ostream& out_;
  std::ostream& errors_;
  std::istream& in_;
  RenderStart startRendering_;
};
