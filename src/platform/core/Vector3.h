/*
 * Supplies vector arithmetic as a small value type: the plain operators return new vectors, and
 * the compound forms assign the result of the plain ones. Lengths and distances all rest on dot.
 * Division by zero is left to the caller, except in normalized.
 */
#pragma once

#include <cmath>

namespace engine {

/// A 3D vector in metres (or any unit the caller states). Y up, Z forward, X right, left-handed.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  // Compares components exactly, with no tolerance, so values that differ only by rounding are
  // unequal.
  constexpr bool operator==(const Vector3&) const = default;

  /// Returns the component-wise product.
  static constexpr Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of arguments sets the sign: right cross up gives (0, 0, 1), which is forward, and up
  // cross right gives its negative.
  static constexpr Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  float magnitude() const { return std::sqrt(dot(*this, *this)); }
  // Saves the square root; compare it with a squared distance.
  constexpr float sqrMagnitude() const { return dot(*this, *this); }
  /// Returns the unit vector, or zero for a (near) zero vector.
  Vector3 normalized() const {
    float m = magnitude();
    return m > 1e-6f ? *this / m : zero();
  }
  static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  // t is not clamped: from x 0 to 10, a t of 1.5 gives 15.
  static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
