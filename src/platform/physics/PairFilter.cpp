/*
 * Looks up the collision objects behind two proxies and rejects the pair at the first rule that
 * matches.
 */
#include "platform/physics/PairFilter.h"

#include "platform/physics/WorldObjectTag.h"

namespace engine::physics_detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  if (a->isStaticObject() && b->isStaticObject()) return false;
  const BodyRecord* ownerA = owningBodyOf(a);
  // Two objects without an owner must not count as parts of one body, hence the null test.
  if (ownerA && ownerA == owningBodyOf(b)) return false;
  bool dynamic = !a->isStaticOrKinematicObject() || !b->isStaticOrKinematicObject();
  bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
  // A kinematic trigger touching a static solid passes.
  return dynamic || trigger;
}

}  // namespace engine::physics_detail
