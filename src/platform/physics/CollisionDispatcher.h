#pragma once

// Internal: Bullet's dispatcher, whose list of contact manifolds can shrink again after a burst.

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

class CollisionDispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;

  /// Shrinks the manifold list once it is mostly empty; manifolds keep their indices.
  void releaseSpareMemory();
};

}  // namespace engine::physics_detail
