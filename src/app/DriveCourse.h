#pragma once

#include <optional>
#include <vector>

#include "level/LevelTable.h"
#include "platform/core/Vector3.h"

namespace engine {
class Transform;
}

/// The line a driver takes through one level, in world coordinates: the level's waypoints and,
/// when it has one, the bay that ends it.
struct DriveCourse {
  /// A bay on the ground: a car parked nose-in faces along `axis`.
  struct Bay {
    engine::Vector3 centre;                 // world metres, on the ground
    engine::Vector3 axis{0.0f, 0.0f, 1.0f};  // unit, on the ground
    float width = 3.2f;                     // metres across the axis
    float length = 6.0f;                    // metres along it
    BayEntry entry = BayEntry::Any;
  };

  engine::Vector3 start;                 // where the car starts, world metres
  std::vector<Waypoint> waypoints;       // world metres, in driving order
  std::optional<Bay> bay;

  /// Returns `layout`'s course for a level whose root stands at `root`.
  static DriveCourse of(const LevelLayout& layout, const engine::Transform& root);
};
