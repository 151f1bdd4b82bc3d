#pragma once

#include <memory>

#include "platform/core/EngineModule.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

class Engine;

namespace physics_detail {
class Simulation;
}  // namespace physics_detail

/// The physics module: the Bullet world of the loaded scene, stepped by exactly 0.02 s (one Bullet
/// substep, no interpolation) after each fixed step's hooks, then delivering trigger, collision
/// and joint-break notifications. Installed the first time a physics component is enabled.
/// Notifications and their order are described in docs/physics.md.
class PhysicsWorld : public EngineModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// Returns the engine's physics module, installing it on first use.
  static PhysicsWorld& of(Engine& engine);

  /// Advances the world by `dt` seconds and delivers the step's notifications.
  void fixedStep(double dt) override;
  /// Stops delivering notifications while the scene's objects are destroyed (and so leave the
  /// world).
  void sceneUnloading() override;
  /// Resumes notifications: the world now holds the new scene and the kept objects. The Bullet
  /// world object itself stays, so packages holding it (actions, raycasters) stay valid; the
  /// memory the old scene's objects needed is given back.
  void sceneLoaded() override;

  /// Returns the world gravity in m/s^2.
  Vector3 gravity() const;
  /// Sets the world gravity in m/s^2.
  void setGravity(Vector3 gravity);
  /// Makes two layers pass through each other or collide again.
  void ignoreLayerCollision(int a, int b, bool ignore);
  /// Returns whether two layers pass through each other.
  bool getIgnoreLayerCollision(int a, int b) const;
  /// Casts a ray; see Physics::raycast.
  bool raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
               int layerMask, bool hitTriggers);

  // Internal wiring used by the physics components.
  physics_detail::Simulation& simulation() { return *sim_; }

 private:
  std::unique_ptr<physics_detail::Simulation> sim_;
};

}  // namespace engine
