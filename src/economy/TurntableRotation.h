#pragma once

#include "platform/core/Component.h"

/// Turns its object about the up axis at a steady rate; the garage's camera rig uses it to circle
/// the vehicle on show.
class TurntableRotation : public engine::Component {
 public:
  float degreesPerSecond = 12.0f;  // scaled time; negative turns the other way

  /// Turns the object by this frame's share of degreesPerSecond.
  void update() override;
};
