#pragma once

#include "platform/core/Component.h"

namespace engine {
class Collider;
}

/// A fan's draught, on the trigger volume in front of the fan: pushes each body whose collider
/// stays in the volume, within `halfAngle` of the object's forward axis and `reach` metres of its
/// origin, along that axis; the push fades linearly to nothing at the reach.
class FanBlower : public engine::Component {
 public:
  float reach = 12.0f;      // m
  float halfAngle = 25.0f;  // degrees either side of the axis
  float strength = 6.0f;    // m/s^2 of push at the fan itself

  /// Pushes the staying collider's body for this physics step (an acceleration, m/s^2).
  void onTriggerStay(engine::Collider& other) override;
};
