#pragma once

#include "platform/core/RunStatic.h"

namespace engine {

/// The steering switches every vehicle and the on-screen controls read each frame, so a change
/// applies to all of them at once. One per app run; back to both off when the run ends.
/// Tilt steering wins when both switches are on.
class VehicleSettings {
 public:
  /// Returns the run's settings.
  static VehicleSettings& instance();

  /// Returns whether tilting the device (Input axis "TiltX") steers.
  bool tiltSteering() const { return tiltSteering_; }
  /// Turns tilt steering on or off; takes effect from the next frame.
  void setTiltSteering(bool on) { tiltSteering_ = on; }
  /// Returns whether the on-screen steering wheel replaces the left/right buttons.
  bool steeringWheel() const { return steeringWheel_; }
  /// Turns the on-screen steering wheel on or off; takes effect from the next frame.
  void setSteeringWheel(bool on) { steeringWheel_ = on; }

 private:
  static RunStatic<VehicleSettings> current_;

  bool tiltSteering_ = false;
  bool steeringWheel_ = false;
};

}  // namespace engine
