#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/physics/Simulation.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : sim_(std::make_unique<physics_detail::Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
  if (auto* world = engine.module<PhysicsWorld>()) return *world;
  return engine.addModule(std::make_unique<PhysicsWorld>());
}

void PhysicsWorld::fixedStep(double dt) { sim_->step(dt); }

void PhysicsWorld::sceneUnloading() { sim_->setMuted(true); }

void PhysicsWorld::sceneLoaded() {
  sim_->setMuted(false);
  sim_->releaseSpareMemory();  // the old scene's objects have left; the new ones aren't built yet
}

Vector3 PhysicsWorld::gravity() const { return sim_->gravity(); }

void PhysicsWorld::setGravity(Vector3 gravity) { sim_->setGravity(gravity); }

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) { sim_->ignoreLayerCollision(a, b, ignore); }

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const { return sim_->getIgnoreLayerCollision(a, b); }

bool PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                           bool hitTriggers) {
  return sim_->raycast(origin, direction, maxDistance, hit, layerMask, hitTriggers);
}

}  // namespace engine
