#pragma once

namespace engine {

/// Whether tilting the device steers this frame: the tilt scheme is chosen (VehicleSettings) and
/// the device gives its tilt (the Input axis "TiltX" has been fed: TiltSensor). Under the tilt
/// scheme on a device without one, the on-screen left/right buttons steer instead, and the first
/// time a run falls back it says so in one log line.
class TiltSteering {
 public:
  /// Returns whether tilt steers now; false falls back to the buttons while the scheme is tilt.
  static bool active();
};

}  // namespace engine
