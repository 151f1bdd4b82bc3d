#pragma once

// Internal: turns a Joint's parameters into a Bullet constraint.

#include <memory>

#include <btBulletDynamicsCommon.h>

namespace engine {
class Joint;
}

namespace engine::physics_detail {

class JointFactory {
 public:
  /// Returns the joint's frame in its own object's (unscaled) frame: the anchor, with Z along
  /// a hinge's axis.
  static btTransform anchorFrame(const Joint& joint);
  /// Builds the constraint between `a` and `b` from frames in each body's centre-of-mass frame.
  static std::unique_ptr<btTypedConstraint> make(const Joint& joint, btRigidBody& a, btRigidBody& b,
                                                 const btTransform& frameA, const btTransform& frameB);
};

}  // namespace engine::physics_detail
