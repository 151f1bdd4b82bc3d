#pragma once

#include <cstdint>

namespace engine {

/// The clocks of one app run, advanced by the engine at the start of every frame.
struct TimeState {
  double timeScale = 1.0;
  double maximumDeltaTime = 1.0 / 3.0;
  double fixedDeltaTime = 0.02;
  double unscaledDeltaTime = 0.0;  // real elapsed this frame, clamped to maximumDeltaTime
  double deltaTime = 0.0;          // unscaledDeltaTime * timeScale
  double time = 0.0;               // scaled total
  double unscaledTime = 0.0;       // clamped real total
  double realtimeSinceStartup = 0.0;  // unclamped real total
  double fixedTime = 0.0;          // scaled time of the last fixed step
  double fixedAccumulator = 0.0;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
};

/// Read and set the run's clocks from game code. All values in seconds.
class Time {
 public:
  /// Returns scaled seconds of this frame (inside a physics step: the fixed step).
  static float deltaTime();
  /// Returns real seconds of this frame, clamped to maximumDeltaTime.
  static float unscaledDeltaTime();
  /// Returns scaled seconds since the run began.
  static double time();
  /// Returns clamped real seconds since the run began.
  static double unscaledTime();
  /// Returns real seconds since the run began, unclamped.
  static double realtimeSinceStartup();
  /// Returns the fixed physics step, 0.02 s.
  static float fixedDeltaTime();
  /// Returns the global time scale (1 normal, 0.01 paused in this game).
  static float timeScale();
  /// Sets the global time scale; negative values log an error and are ignored.
  static void setTimeScale(float scale);
  /// Returns the clamp on one frame's real time, 1/3 s by default.
  static float maximumDeltaTime();
  /// Sets the clamp on one frame's real time; must be at least the fixed step.
  static void setMaximumDeltaTime(float seconds);
  /// Returns the number of frames begun.
  static std::uint64_t frameCount();
};

}  // namespace engine
