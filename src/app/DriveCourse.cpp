/*
 * Turns a level's layout, written relative to the level's root, into world coordinates for the
 * drivers. The course starts at the root itself.
 */
#include "app/DriveCourse.h"

#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"

DriveCourse DriveCourse::of(const LevelLayout& layout, const engine::Transform& root) {
  DriveCourse course;
  course.start = root.position();
  for (const Waypoint& local : layout.waypoints) {
    course.waypoints.push_back({root.transformPoint(local.position), local.reverse});
  }
  if (layout.parkingZone) {
    const BayPlacement& placed = *layout.parkingZone;
    engine::Vector3 axis =
        root.transformDirection(engine::Quaternion::euler(0.0f, placed.yawDegrees, 0.0f) * engine::Vector3::forward());
    // Flattened before normalizing, so a tilted root still gives a level axis of unit length.
    axis.y = 0.0f;
    course.bay = Bay{root.transformPoint(placed.position), axis.normalized(), placed.width, placed.length,
                     placed.entry};
  }
  return course;
}
