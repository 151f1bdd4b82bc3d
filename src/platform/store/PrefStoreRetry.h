#pragma once

#include "platform/core/EngineModule.h"

namespace engine {

/// Retries the running store's kept changes about once a second of real time, so a write that
/// failed (a full disk, a file another program keeps locked) reaches the file without waiting for
/// the game's next write. A try never waits for a lock, so no frame does either.
class PrefStoreRetry : public EngineModule {
 public:
  /// Seconds of real time between two tries.
  static constexpr double kRetrySeconds = 1.0;

  /// Counts `realSeconds` towards the next try while the store waits to save; tries when due.
  void frameStarting(double realSeconds) override;

 private:
  double sinceTry_ = 0.0;
};

}  // namespace engine
