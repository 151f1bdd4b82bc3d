#pragma once

/// The rhythm the respawn blink and FluctuateCamera share: a tick every 0.2 s of scaled time,
/// alternating hide and show, ending after a number of show ticks.
struct BlinkRhythm {
  static constexpr float kTickSeconds = 0.2f;
  static constexpr int kShowTicks = 4;  // a fresh sequence's count
  static constexpr int kEveryLayer = -1;  // the culling mask that draws everything again

  /// Counts one show tick off `showTicksLeft`; returns true when that ended the sequence, in
  /// which case the count is refilled for the next one.
  static bool countShowTick(int& showTicksLeft) {
    if (--showTicksLeft > 0) return false;
    showTicksLeft = kShowTicks;
    return true;
  }
};
