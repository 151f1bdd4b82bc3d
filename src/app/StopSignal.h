#pragma once

#include "platform/core/EngineModule.h"

namespace engine {
class Engine;
}

/// SIGINT and SIGTERM taken as a request to stop: the handler only notes the signal, and this
/// module asks the engine to quit at the start of the next frame, so the runner leaves its loop,
/// closes the store (every write kept) and flushes its output before exiting 130 or 143.
class StopSignal : public engine::EngineModule {
 public:
  /// Makes the two signals stop the run instead of killing it (or, with SDL's own handlers, being
  /// ignored); call after SDL has started. Reads the engine's quit request each frame.
  explicit StopSignal(engine::Engine& engine);
  /// Returns the process exit code: 128 + the signal when one came, else `normal`.
  static int exitCode(int normal);

  void frameStarting(double realSeconds) override;

 private:
  engine::Engine& engine_;
};
