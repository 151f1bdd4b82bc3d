#pragma once

#include <memory>
#include <optional>

namespace engine {

class InputState;

/// Where the device's tilt comes from: the browser's DeviceOrientation on a phone; a desktop has
/// none. The window's event pump feeds its reading to the "TiltX" axis each frame, so recordings
/// keep it and tilt steering knows the device has one (TiltSteering).
class TiltSensor {
 public:
  virtual ~TiltSensor() = default;
  /// Returns gravity's pull across the screen in g (-1 to 1, positive with the screen's right
  /// edge down), or nullopt while there is none yet (no sensor, or the player not asked yet).
  virtual std::optional<float> tiltX() = 0;

  /// Makes `sensor` the run's sensor (null: none, the default).
  static void install(std::unique_ptr<TiltSensor> sensor);
  /// Sets `input`'s "TiltX" axis to the installed sensor's reading when there is one; does
  /// nothing otherwise.
  static void feed(InputState& input);
};

}  // namespace engine
