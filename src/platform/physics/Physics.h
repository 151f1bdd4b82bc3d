#pragma once

#include <limits>

#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace engine {

/// Scene-wide physics settings and queries of the running Engine's world.
class Physics {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// Returns the world gravity in m/s^2 (default (0, -9.81, 0)).
  static Vector3 gravity();
  /// Sets the world gravity in m/s^2 for every body that uses gravity.
  static void setGravity(Vector3 metresPerSecondSquared);

  /// Makes layers `a` and `b` pass through each other (or collide again). By default every pair
  /// collides except Particles with Particles, so shattered debris never builds the all-pairs
  /// contact storm co-located bodies cause. Layers outside 0-31 log an error.
  static void ignoreLayerCollision(int a, int b, bool ignore = true);
  /// Returns whether layers `a` and `b` pass through each other.
  static bool getIgnoreLayerCollision(int a, int b);

  /// Casts a ray and reports the nearest collider hit within `maxDistance` metres whose layer is
  /// in `layerMask` (a compound body counts as its own object's layer). Triggers are skipped
  /// unless `hitTriggers`. Sees the world as of the last step, plus colliders added since.
  /// A zero direction or negative distance logs an error and returns false.
  static bool raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                      int layerMask = kAllLayers, bool hitTriggers = false);
};

}  // namespace engine
