#pragma once

// Internal: decides which overlapping proxies become pairs for the narrowphase. Layers are
// already separated by the broadphase trees; this drops the pairs nobody needs.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine::physics_detail {

class PairFilter : public btOverlapFilterCallback {
 public:
  /// Returns false for: two static objects; two parts of one body (its solids and its triggers);
  /// two solids of which neither is dynamic (kinematic and static never report collisions).
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine::physics_detail
