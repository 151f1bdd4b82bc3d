#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"
#include "scenes/LevelTable.h"

/// What makes a level look like a place rather than markers on a plain: drawn only, no colliders
/// (the walls and props already have theirs), all derived from the level's data so a re-laid
/// level stays dressed right.
class LevelDressing {
 public:
  /// Dresses `root` (the level's root, level-local metres) from `layout`: an asphalt lot over its
  /// drivable area with kerbs round it, a fence just outside, a dashed line from the start
  /// through the checkpoints to the parking zone, and scenery beyond the fence for its
  /// environment (trees and houses on the green, rocks and cacti in the desert), placed from
  /// `seed` so every level differs and every run is the same.
  static void dress(engine::GameObject& root, const LevelLayout& layout, unsigned seed);
  /// Frames the checkpoint trigger `gate` (a box of `size` metres, centred) as an arch with a
  /// banner; the parts are its children, so they show and hide with it.
  static void frameCheckpoint(engine::GameObject& gate, engine::Vector3 size);
  /// Paints a parking bay on the ground under the zone trigger `zone` (a box of `size` metres,
  /// centred): side and end lines and a coloured pad, as its children.
  static void paintBay(engine::GameObject& zone, engine::Vector3 size);
};
