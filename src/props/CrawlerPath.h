#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

/// Crawls its object back and forth along its forward axis, `travel` metres either side of
/// where it starts, at `speed` m/s, turning round at each end. Moved every physics step; on a
/// kinematic body the physics gives it the matching velocity, so it shoves what it meets.
class CrawlerPath : public engine::Component {
 public:
  float travel = 3.0f;  // m either side of the start
  float speed = 1.0f;   // m/s

  /// Takes the start and the axis.
  void start() override;
  /// Moves one physics step along the path.
  void fixedUpdate() override;

 private:
  engine::Vector3 origin_;
  engine::Vector3 axis_;
  float offset_ = 0.0f;     // m from the start along the axis
  float heading_ = 1.0f;    // +1 forward, -1 back
  bool started_ = false;
};
