#pragma once

#include <optional>

#include "platform/device/TiltSensor.h"

/// The phone's tilt in the browser: the page's DeviceOrientation listener (BrowserTilt.js) keeps
/// the latest reading, asking the player's permission on the first tap where the browser wants
/// that (iOS). Until a reading arrives, and on devices that never send one, there is none.
class BrowserTiltSensor : public engine::TiltSensor {
 public:
  std::optional<float> tiltX() override;
};
