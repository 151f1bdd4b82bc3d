#pragma once

#include <chrono>

#include "platform/core/EngineModule.h"

/// Holds headless frames back to real time: each frame starts no sooner than the frames before
/// it add up to, so a script's drive sounds on the audio device as it would be played (--sound).
class RealTimePacing : public engine::EngineModule {
 public:
  /// Sleeps until the real time the frames so far add up to, then counts this one.
  void frameStarting(double realSeconds) override;

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point start_ = Clock::now();
  double elapsed_ = 0.0;  // seconds of the frames started so far
};
