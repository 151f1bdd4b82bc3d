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

void PhysicsWorld::sceneUnloading() { sim_->sceneUnloading(Engine::current().activeScene()); }

void PhysicsWorld::sceneLoaded() {
  sim_->setMuted(false);
  sim_->releaseSpareMemory();  // the old scene's objects have left; the new ones aren't built yet
}

}  // namespace engine
