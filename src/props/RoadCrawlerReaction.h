#pragma once

#include "platform/core/Component.h"

/// An obstacle that shoves every body colliding with it by (10, 10, 10) * hitPower as a world
/// acceleration (m/s^2 over one step), whatever its tag; body-less objects get nothing.
class RoadCrawlerReaction : public engine::Component {
 public:
  int hitPower = 30;  // factor on the (10, 10, 10) push

  /// Logs "player is collided" with the other object's name and pushes its body.
  void onCollisionEnter(const engine::Collision& collision) override;
};
