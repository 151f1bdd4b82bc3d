#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

/// Turns its object by a fixed angle every physics step, whatever the step's length.
class RotationHandler : public engine::Component {
 public:
  engine::Vector3 rotationAngle{0.0f, 1.0f, 0.0f};  // Euler degrees per step, before scaling
  int rotationSpeed = 3;                            // factor on rotationAngle

  /// Calls startRotation.
  void fixedUpdate() override;
  /// Rotates the object about its own axes by rotationAngle * rotationSpeed degrees (z, x, y).
  void startRotation();
};
