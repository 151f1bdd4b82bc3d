#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace Ravelin::Utilities {

/// Turns its object at a steady rate in degrees per second of scaled time, frame by frame.
class RotationHandler : public engine::Component {
 public:
  engine::Vector3 rotationAxis{0.0f, 1.0f, 0.0f};  // Euler rates, before scaling
  float speed = 8.0f;                              // factor giving degrees per second

  /// Rotates the object about its own axes by rotationAxis * speed * deltaTime degrees (z, x, y).
  void update() override;
};

}  // namespace Ravelin::Utilities
