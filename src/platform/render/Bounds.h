#pragma once

#include <algorithm>

#include "platform/core/Vector3.h"

namespace engine {

/// An axis-aligned box: centre and half-size (extents), in metres of whatever space its owner
/// names (a mesh's local space, or world space for a collider).
struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size on each axis; never negative

  constexpr Bounds() = default;
  /// Makes a box from its centre and full size.
  constexpr Bounds(Vector3 centre, Vector3 size) : center(centre), extents(size * 0.5f) {}

  /// Returns the box spanning two corners (in any order).
  static Bounds fromMinMax(Vector3 a, Vector3 b) {
    Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    return Bounds((lo + hi) * 0.5f, hi - lo);
  }

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }

  /// Grows the box so it contains `point`.
  void encapsulate(Vector3 point) { *this = fromMinMax(minOf(min(), point), maxOf(max(), point)); }
  /// Returns whether `point` is inside or on the surface.
  constexpr bool contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  /// Returns whether the two boxes overlap or touch.
  constexpr bool intersects(const Bounds& o) const {
    Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y && a0.z <= b1.z && b0.z <= a1.z;
  }
  constexpr bool operator==(const Bounds&) const = default;

 private:
  static Vector3 minOf(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
  }
  static Vector3 maxOf(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
  }
};

}  // namespace engine
