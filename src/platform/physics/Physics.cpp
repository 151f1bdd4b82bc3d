#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

PhysicsWorld& world() { return PhysicsWorld::of(Engine::current()); }

}  // namespace

Vector3 Physics::gravity() { return world().gravity(); }

void Physics::setGravity(Vector3 metresPerSecondSquared) { world().setGravity(metresPerSecondSquared); }

void Physics::ignoreLayerCollision(int a, int b, bool ignore) { world().ignoreLayerCollision(a, b, ignore); }

bool Physics::getIgnoreLayerCollision(int a, int b) { return world().getIgnoreLayerCollision(a, b); }

bool Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                      bool hitTriggers) {
  return world().raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

}  // namespace engine
