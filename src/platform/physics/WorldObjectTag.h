#pragma once

// Internal: how a btCollisionObject of ours says what record it belongs to. Objects with another
// user index (a raw Bullet world in the same process) are ignored by every callback.

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/BodyRecord.h"
#include "platform/physics/ColliderRecord.h"

namespace engine::physics_detail {

enum WorldObjectTag : int {
  kBodyObject = 1,      // a btRigidBody; user pointer: BodyRecord
  kColliderObject = 2,  // a static collider or a trigger; user pointer: ColliderRecord
};

inline BodyRecord* bodyOf(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyObject ? static_cast<BodyRecord*>(o->getUserPointer()) : nullptr;
}
inline ColliderRecord* colliderObjectOf(const btCollisionObject* o) {
  return o->getUserIndex() == kColliderObject ? static_cast<ColliderRecord*>(o->getUserPointer())
                                              : nullptr;
}
/// Returns the body an object moves with: its own, or the one a trigger rides on; null when static.
inline BodyRecord* owningBodyOf(const btCollisionObject* o) {
  if (BodyRecord* b = bodyOf(o)) return b;
  if (ColliderRecord* c = colliderObjectOf(o)) return c->body;
  return nullptr;
}
/// Returns the collider behind a contact or ray hit: a compound body names its child by index.
inline ColliderRecord* colliderAt(const btCollisionObject* o, int index) {
  if (BodyRecord* b = bodyOf(o)) {
    if (b->children.empty()) return nullptr;
    if (!b->compound) return b->children.front();
    return index >= 0 && static_cast<std::size_t>(index) < b->children.size()
               ? b->children[static_cast<std::size_t>(index)]
               : nullptr;
  }
  return colliderObjectOf(o);
}
inline bool isOurs(const btCollisionObject* o) {
  return o->getUserIndex() == kBodyObject || o->getUserIndex() == kColliderObject;
}

}  // namespace engine::physics_detail
