#pragma once

#include "level/LevelTable.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector3.h"

/// What makes a level look like a place rather than markers on a plain: drawn only, no colliders
/// (the walls and props already have theirs) but round the scenery a maker placed, all derived
/// from the level's data so a re-laid level stays dressed right.
class LevelDressing {
 public:
  /// Dresses `root` (the level's root, level-local metres) from `layout`: an asphalt lot over its
  /// drivable area with kerbs round it, a fence just outside, a dashed line from the start
  /// through the checkpoints to the parking zone, and scenery beyond the fence for its
  /// environment (trees and houses on the green, rocks and cacti in the desert), placed from
  /// `seed` so every level differs and every run is the same; then the level's own scenery, each
  /// piece in an unseen solid block.
  static void dress(engine::GameObject& root, const LevelLayout& layout, unsigned seed);
  /// Returns the metres tall a piece of `kind` stands when its level gives no size.
  static float usualSize(SceneryKind kind);
  /// Frames the checkpoint trigger `gate` (a box of `size` metres, centred) as an arch with a
  /// banner; the parts are its children, so they show and hide with it.
  static void frameCheckpoint(engine::GameObject& gate, engine::Vector3 size);
  /// Metres across a parking bay's painted lines, which lie just outside its inner rectangle.
  static constexpr float kBayLine = 0.18f;
  /// Paints the parking bay `bay` on the ground of its zone `zone` (an unscaled object whose
  /// origin is the bay's centre on the ground, +z along its axis), as the zone's children: side
  /// lines and an end line round the inner rectangle (the entry end, -z, open), a pad over it, a
  /// "P" and, for a bay that asks for a direction, an arrow the way the car must face. A
  /// BayMarkings on `zone` lights the lines and fills the pad.
  static void paintBay(engine::GameObject& zone, const BayPlacement& bay);
};
