#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/Joint.h"

namespace engine {

/// Lets the body turn about one axis through the anchor (a door, a flap), optionally between
/// two angles.
class HingeJoint : public Joint {
 public:
  /// Returns the hinge axis in this object's local space (default +X).
  Vector3 axis() const { return axis_; }
  /// Sets the hinge axis (local); a zero vector logs an error and is ignored.
  void setAxis(Vector3 local);
  /// Returns whether the angle is limited.
  bool useLimits() const { return useLimits_; }
  /// Turns the angle limits on or off.
  void setUseLimits(bool use);
  /// Returns the lower angle limit in degrees.
  float minAngle() const { return minAngle_; }
  /// Returns the upper angle limit in degrees.
  float maxAngle() const { return maxAngle_; }
  /// Sets the limits in degrees from the rest pose, within [-180, 180]; min above max: error.
  void setLimits(float minDegrees, float maxDegrees);
  /// Returns the angle turned from the rest pose, degrees.
  float angle() const;

 private:
  Vector3 axis_ = Vector3::right();
  bool useLimits_ = false;
  float minAngle_ = 0.0f;
  float maxAngle_ = 0.0f;
};

}  // namespace engine
