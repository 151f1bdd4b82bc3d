/*
 * Forwards scene-wide physics calls to the Simulation of the current Engine's PhysicsWorld. It
 * keeps no state and looks the simulation up on every call, so calls follow whichever Engine is
 * current.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Simulation.h"

namespace engine {
namespace {

// PhysicsWorld::of installs a missing module, so even reading gravity can create the world.
physics_detail::Simulation& simulation() { return PhysicsWorld::of(Engine::current()).simulation(); }

}  // namespace

Vector3 Physics::gravity() { return simulation().gravity(); }

void Physics::setGravity(Vector3 metresPerSecondSquared) { simulation().setGravity(metresPerSecondSquared); }

void Physics::ignoreLayerCollision(int a, int b, bool ignore) { simulation().ignoreLayerCollision(a, b, ignore); }

bool Physics::getIgnoreLayerCollision(int a, int b) { return simulation().getIgnoreLayerCollision(a, b); }

bool Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                      bool hitTriggers) {
  return simulation().raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

}  // namespace engine
