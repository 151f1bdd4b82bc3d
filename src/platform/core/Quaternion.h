#pragma once

#include "platform/core/Vector3.h"

namespace engine {

/// A unit rotation. Euler angles are in degrees and apply z first, then x, then y
/// (roll, pitch, yaw about the parent's axes), matching the left-handed Y-up frame.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  /// Returns the rotation of `degrees` about `axis` (need not be unit length).
  static Quaternion angleAxis(float degrees, Vector3 axis);
  /// Returns the rotation with the given Euler angles in degrees (z, then x, then y).
  static Quaternion euler(Vector3 degrees);
  static Quaternion euler(float x, float y, float z) { return euler({x, y, z}); }
  /// Returns the Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  Quaternion inverse() const { return {-x, -y, -z, w}; }
  Quaternion normalized() const;
  /// Returns the angle in degrees between two rotations.
  static float angle(Quaternion a, Quaternion b);

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;
  bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
