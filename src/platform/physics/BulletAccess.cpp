/*
 * Crosses between physics components and their Bullet objects in both directions, going through
 * the simulation's internal records. The pointer lookups return null when there is no record.
 */
#include "platform/physics/BulletAccess.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"
#include "platform/physics/WorldObjectTag.h"

namespace engine {

btRigidBody* bulletBody(Rigidbody& body) {
  // More than a lookup: built() may create the body first.
  physics_detail::BodyRecord* record = body.built();
  return record ? record->body.get() : nullptr;
}

physics_detail::Simulation& simulationOf(Engine& engine) { return PhysicsWorld::of(engine).simulation(); }

Rigidbody* rigidbodyOf(const btCollisionObject* object) {
  if (!object) return nullptr;
  // A static collider has no owning body, though colliderOf can still find it.
  const physics_detail::BodyRecord* body = physics_detail::owningBodyOf(object);
  return body ? body->rigidbody : nullptr;
}

Collider* colliderOf(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  auto* record = physics_detail::colliderAt(object, childIndex);
  return record ? record->collider : nullptr;
}

}  // namespace engine
