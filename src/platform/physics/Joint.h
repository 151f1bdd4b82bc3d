#pragma once

#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
class Simulation;
struct JointRecord;
}  // namespace physics_detail

/// Base of the joints: ties the Rigidbody on this object to `connectedBody`, or to the world
/// when that is null (also once the connected body is destroyed). The pose the two bodies have
/// when the joint first takes effect is the pose it holds.
///
/// Breaking: after each step the joint's reaction force (N) and torque about the anchor (N*m)
/// are read from Bullet's joint feedback; above breakForce or breakTorque the joint is removed,
/// this object's components get onJointBreak(force) and the component is destroyed at the end
/// of the frame, so Refs to it read null from then on. A force F over one step is the impulse
/// F * dt that Bullet's own breaking threshold compares; that threshold is left unused because
/// it tests each solver row alone and counts angular rows (N*m*s) against the same number.
///
/// Hazard: needs an enabled Rigidbody on its own object; without one it logs an error and holds
/// nothing.
class Joint : public Component {
 public:
  static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

  ~Joint() override;

  /// Returns the other body; null means the world.
  Ref<Rigidbody> connectedBody() const { return connectedBody_; }
  /// Sets the other body (null: the world); the joint re-anchors at the current poses.
  void setConnectedBody(Ref<Rigidbody> body);
  /// Returns the anchor in this object's local space, metres.
  Vector3 anchor() const { return anchor_; }
  /// Moves the anchor (local metres); the joint re-anchors at the current poses.
  void setAnchor(Vector3 local);
  /// Returns the force in N that breaks the joint (infinite by default).
  float breakForce() const { return breakForce_; }
  /// Sets the breaking force in N; negative or NaN logs an error and is ignored.
  void setBreakForce(float newtons);
  /// Returns the torque in N*m that breaks the joint (infinite by default).
  float breakTorque() const { return breakTorque_; }
  /// Sets the breaking torque in N*m; negative or NaN logs an error and is ignored.
  void setBreakTorque(float newtonMetres);
  /// Returns whether the two bodies may collide with each other (default false).
  bool enableCollision() const { return enableCollision_; }
  /// Lets the two bodies collide with each other or not.
  void setEnableCollision(bool enable);
  /// Returns the force the joint applied to this body in the last step, N (world axes).
  Vector3 currentForce() const;
  /// Returns the torque the joint applied about its anchor in the last step, N*m.
  Vector3 currentTorque() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  Joint() = default;
  /// Tells the world the joint's parameters changed; it rebuilds before the next step.
  void changed(bool reanchor);
  /// Returns the Bullet side while enabled; null otherwise.
  const physics_detail::JointRecord* record() const { return record_; }

 private:
  friend class physics_detail::Simulation;

  physics_detail::Simulation* sim_ = nullptr;
  physics_detail::JointRecord* record_ = nullptr;
  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_;
  float breakForce_ = kUnbreakable;
  float breakTorque_ = kUnbreakable;
  bool enableCollision_ = false;
};

}  // namespace engine
