#include "platform/physics/PairFilter.h"

#include "platform/physics/WorldObjectTag.h"

namespace engine::physics_detail {
namespace {

// The body an object moves with, or null for a static one.
const BodyRecord* ownerOf(const btCollisionObject* o) {
  if (const BodyRecord* b = bodyOf(o)) return b;
  if (const ColliderRecord* c = colliderObjectOf(o)) return c->body;
  return nullptr;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  if (a->isStaticObject() && b->isStaticObject()) return false;
  const BodyRecord* ownerA = ownerOf(a);
  if (ownerA && ownerA == ownerOf(b)) return false;
  bool dynamic = !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
  bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
  return dynamic || trigger;
}

}  // namespace engine::physics_detail
