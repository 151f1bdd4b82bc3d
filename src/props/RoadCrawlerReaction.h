#pragma once

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

/// An obstacle that shoves every body colliding with it by hitDirection * hitPower as a world
/// acceleration (m/s^2 over one step), whatever its tag; body-less objects get nothing.
class RoadCrawlerReaction : public engine::Component {
 public:
  int hitPower = 30;                                  // factor on hitDirection
  engine::Vector3 hitDirection{10.0f, 10.0f, 10.0f};  // world space, never normalised

  /// Logs "player is collided" with the other object's name and pushes its body.
  void onCollisionEnter(const engine::Collision& collision) override;
};
