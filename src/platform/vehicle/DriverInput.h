#pragma once

#include "platform/vehicle/VehicleInput.h"

namespace engine {

/// Reads the player's driving input from every source at once: the keyboard (W/Up, S/Down,
/// A/Left, D/Right, Space), the Input axes "Throttle", "Brake", "Handbrake" (0 to 1) and "Steer"
/// (-1 to 1) that runners and the automation set, the on-screen TouchControls, and under tilt
/// steering the device axis "TiltX" (TiltSteering: the buttons instead on a device without it). Pedals take the strongest source; steering takes the
/// source turned furthest. W/A/S/D can be handed to a fly camera (setLetterKeysDrive), the arrows
/// always drive.
class DriverInput {
 public:
  /// The "TiltX" value (device acceleration across the screen, in g) that gives full lock.
  static constexpr float kTiltForFullLock = 0.5f;

  /// Returns this frame's input.
  static VehicleInput read();
  /// Sets whether W/A/S/D drive (true, the default of every run) or are left to something else.
  static void setLetterKeysDrive(bool drive);
};

}  // namespace engine
