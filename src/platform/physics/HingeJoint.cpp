/*
 * Setters store their value and announce it through Joint::changed. A new axis asks for
 * re-anchoring, while limit changes do not. Only angle reads the live Bullet constraint.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/Angles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/JointRecord.h"

namespace engine {

void HingeJoint::setAxis(Vector3 local) {
  // Compares the squared length, so vectors shorter than 1e-6 count as zero.
  if (local.sqrMagnitude() < 1e-12f) {
    Log::error("HingeJoint on '" + gameObject().name() + "': the axis must not be zero; ignored");
    return;
  }
  axis_ = local;
  changed(true);
}

void HingeJoint::setUseLimits(bool use) {
  useLimits_ = use;
  changed(false);
}

void HingeJoint::setLimits(float minDegrees, float maxDegrees) {
  if (minDegrees > maxDegrees || minDegrees < -180.0f || maxDegrees > 180.0f) {
    Log::error("HingeJoint on '" + gameObject().name() + "': limits must satisfy -180 <= min <= max <= 180; ignored");
    return;
  }
  minAngle_ = minDegrees;
  maxAngle_ = maxDegrees;
  changed(false);
}

float HingeJoint::angle() const {
  const physics_detail::JointRecord* r = record();
  // Without a constraint the result is 0, the same as at the rest pose.
  if (!r || !r->constraint) return 0.0f;
  auto& hinge = static_cast<btHingeConstraint&>(*r->constraint);
  // Bullet measures in radians: pi / 2 is returned as 90.
  return hinge.getHingeAngle() * kRadToDeg;
}

}  // namespace engine
