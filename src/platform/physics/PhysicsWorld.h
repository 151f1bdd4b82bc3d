#pragma once

#include <memory>

#include "platform/core/EngineModule.h"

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

  // Internal wiring used by the physics components.
  physics_detail::Simulation& simulation() { return *sim_; }

 private:
  std::unique_ptr<physics_detail::Simulation> sim_;
};

}  // namespace engine
