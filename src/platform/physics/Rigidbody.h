#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

class btRigidBody;

namespace engine {

namespace physics_detail {
class Simulation;
struct BodyRecord;
}  // namespace physics_detail

/// A simulated body. It collides through the colliders on its own object and on descendants that
/// have no Rigidbody of their own (one compound shape), centred on their centre of mass.
///
/// Its Transform follows the simulation after every physics step. A Transform set by game code
/// (a reset or respawn) teleports the body at the next step and keeps its velocity; zero that
/// with setVelocity/setAngularVelocity when wanted.
///
/// Hazard: changing mass, kinematic state or colliders while it moves is allowed but rebuilds the
/// body; doing it every frame costs a Bullet re-insert each time.
class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  /// Returns the mass in kg (default 1).
  float mass() const { return mass_; }
  /// Sets the mass in kg; values not above 0 log an error and are ignored.
  void setMass(float kg);
  /// Returns the linear drag in 1/s: each step loses drag * dt of its velocity.
  float drag() const { return drag_; }
  /// Sets the linear drag in 1/s; negative values log an error and are ignored.
  void setDrag(float perSecond);
  /// Returns the angular drag in 1/s (default 0.05).
  float angularDrag() const { return angularDrag_; }
  /// Sets the angular drag in 1/s; negative values log an error and are ignored.
  void setAngularDrag(float perSecond);
  /// Returns the friction coefficient of the body's surface (default 0.5); a contact's friction is
  /// the product of both sides' (a collider without a body counts 0.5).
  float friction() const { return friction_; }
  /// Sets the friction coefficient; negative values log an error and are ignored.
  void setFriction(float coefficient);
  /// Returns whether world gravity pulls on the body.
  bool useGravity() const { return useGravity_; }
  /// Turns world gravity on or off for this body.
  void setUseGravity(bool use);
  /// Returns whether the body is moved only by its Transform (pushing others, pushed by none).
  bool isKinematic() const { return isKinematic_; }
  /// Switches between kinematic and dynamic; rebuilds the body.
  void setIsKinematic(bool kinematic);
  /// Returns the frozen world axes.
  RigidbodyConstraints constraints() const { return constraints_; }
  /// Freezes movement along or rotation about world axes.
  void setConstraints(RigidbodyConstraints constraints);

  /// Returns the velocity of the centre of mass in m/s.
  Vector3 velocity() const;
  /// Sets the velocity in m/s and wakes the body.
  void setVelocity(Vector3 metresPerSecond);
  /// Returns the angular velocity in rad/s about world axes.
  Vector3 angularVelocity() const;
  /// Sets the angular velocity in rad/s and wakes the body.
  void setAngularVelocity(Vector3 radiansPerSecond);
  /// Returns the velocity in m/s of the body's material at a world point.
  Vector3 pointVelocity(Vector3 worldPoint) const;

  /// Returns the body's world position (its object's origin) as simulated, metres.
  Vector3 position() const;
  /// Returns the body's world rotation as simulated.
  Quaternion rotation() const;
  /// Returns the centre of mass in the object's local space, metres (unscaled frame).
  Vector3 centerOfMass() const;
  /// Pins the centre of mass at a local point, metres; the inertia keeps its computed value.
  void setCenterOfMass(Vector3 local);
  /// Returns to the centre of mass computed from the colliders' volumes.
  void resetCenterOfMass();
  /// Returns the centre of mass in world metres.
  Vector3 worldCenterOfMass() const;

  /// Applies a world-space force through the centre of mass and wakes the body.
  void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// Applies a force given in the body's local axes.
  void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
  /// Applies a world-space torque (N*m for Force; Acceleration/VelocityChange in rad/s^2, rad/s).
  void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  /// Applies a torque given in the body's local axes.
  void addRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
  /// Applies a world-space force at a world point, adding the torque its lever arm gives.
  void addForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
  /// Pushes the body away from `centre`: `force` * (1 - d / radius) for a distance d below the
  /// radius, nothing at or beyond it (a radius of 0 or less: full force at any distance).
  /// d is measured to the centre of mass and the push acts through it, so an explosion never
  /// spins a body (trade-off: cheap and exact for thousands of debris pieces). The push points
  /// from `centre` lowered by `upwardsModifier` metres towards the body, which lifts bodies.
  void addExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier = 0.0f,
                         ForceMode mode = ForceMode::Force);

  /// Returns what the body touches as of the last physics step: one Collision per other party,
  /// as onCollisionEnter describes it, with the impulse this body received from it in that step
  /// (N*s). A contact that goes on without growing is heard once by onCollisionEnter; this is how
  /// a component reads it step by step. Empty while the body is disabled.
  std::vector<Collision> touching() const;

  /// Returns whether the body is asleep (at rest, skipped by the solver).
  bool isSleeping() const;
  /// Wakes the body.
  void wakeUp();
  /// Puts the body to sleep until something touches or wakes it.
  void sleep();

  void onEnable() override;
  void onDisable() override;

 private:
  friend class physics_detail::Simulation;
  friend btRigidBody* bulletBody(Rigidbody& body);

  physics_detail::BodyRecord* built() const;
  void settingsChanged();
  bool checkFinite(Vector3 v, const char* what) const;
  bool checkNonNegative(float value, const char* what) const;

  physics_detail::Simulation* sim_ = nullptr;
  physics_detail::BodyRecord* record_ = nullptr;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float friction_ = 0.5f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool customCenterOfMass_ = false;
  Vector3 centerOfMass_;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  // Kept while the body is out of the world so a re-enabled body resumes.
  Vector3 velocity_;
  Vector3 angularVelocity_;
};

}  // namespace engine
