/*
 * Places a joint's anchor and hinge axis in a frame on its object, then builds the Bullet
 * constraint from a frame per body. Hinges are told apart by dynamic_cast; other joints get an
 * unrotated frame and a fixed constraint.
 */
#include "platform/physics/JointFactory.h"

#include "platform/core/Angles.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/HingeJoint.h"

namespace engine::physics_detail {

btTransform JointFactory::anchorFrame(const Joint& joint) {
  const Transform& t = joint.transform();
  btTransform frame = btTransform::getIdentity();
  // The object frame has no scale, so the anchor is scaled into it.
  frame.setOrigin(toBt(Vector3::scale(joint.anchor(), t.lossyScale())));
  if (auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
    // btHingeConstraint turns about its frames' Z axis, so Z is rotated onto the hinge axis.
    frame.setRotation(shortestArcQuat(btVector3(0, 0, 1), toBt(hinge->axis().normalized())));
  }
  return frame;
}

std::unique_ptr<btTypedConstraint> JointFactory::make(const Joint& joint, btRigidBody& a, btRigidBody& b,
                                                      const btTransform& frameA, const btTransform& frameB) {
  if (auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
    auto c = std::make_unique<btHingeConstraint>(a, b, frameA, frameB);
    if (hinge->useLimits()) {
      // Bullet takes radians: 90 degrees becomes about 1.571.
      c->setLimit(hinge->minAngle() * kDegToRad, hinge->maxAngle() * kDegToRad);
    }
    return c;
  }
  return std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
}

}  // namespace engine::physics_detail
