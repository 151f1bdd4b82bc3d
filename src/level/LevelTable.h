#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "level/BayEntry.h"
#include "level/Environment_Type.h"
#include "level/StarTimes.h"
#include "platform/core/Vector3.h"

/// A prop the scene builder places in a level.
enum class PropKind {
  PushingObstacle,  // a heavy block that shoves the vehicle aside on contact
  RoadCrawler,      // a crawler that shoves every body that runs into it
  HingedGate,       // a gate on a hinge that breaks off when rammed
  ShatteringWall,   // a thin wall that bursts into its triangles when hit
  Spring,           // a piston that snaps in and out
  Fan,              // a sign turning a fixed angle per physics step
  Turntable,        // a display stand turning at a speed in degrees per second
  TimedBarrier,     // a barrier that opens a few seconds after the level starts
  Ramp,             // a gentle ramp
  Cone,             // a light traffic cone that topples when touched
  Barrier,          // a 2 m plastic lane barrier, heavy enough to shift only when rammed
  ParkedCar,        // a parked car: a solid block the size of a saloon, facing along its yaw
};

/// One placed prop: where (level-local metres) and which way it faces (degrees about up; the
/// fan, turntable, gate, wall, crawler and pusher are built facing +z whatever the yaw).
struct PropPlacement {
  PropPlacement(PropKind kind, engine::Vector3 position, float yawDegrees = 0.0f)
      : kind(kind), position(position), yawDegrees(yawDegrees) {}

  PropKind kind;
  engine::Vector3 position;
  float yawDegrees = 0.0f;
  // A pusher's or crawler's kick, world space, taken as it is (never normalised); none: the
  // prop's own default.
  std::optional<engine::Vector3> push;
  float gapSeconds = 0.0f;  // a spring's beat; 0: the spring's default
  std::string comment;  // the level maker's note; nothing in play reads it

  bool operator==(const PropPlacement&) const = default;
};

/// A piece of scenery a maker placed: drawn, with a solid block round it so nothing drives
/// through it; it changes nothing else in play.
enum class SceneryKind { Tree, House, Rock, Cactus };

/// One placed piece of scenery: where (level-local metres), which way it faces (degrees about up)
/// and how tall it stands (metres; 0: its kind's usual height).
struct SceneryPlacement {
  SceneryKind kind = SceneryKind::Tree;
  engine::Vector3 position;
  float yawDegrees = 0.0f;
  float size = 0.0f;
  std::string comment;  // the level maker's note

  bool operator==(const SceneryPlacement&) const = default;
};

/// Seconds a spring's beat lasts when its level gives none.
inline constexpr float kDefaultSpringGap = 1.5f;
/// The kick a pusher or crawler gives when its level gives none (see PropPlacement::push).
inline constexpr engine::Vector3 kDefaultPush{10.0f, 10.0f, 10.0f};

/// The tag of what a checkpoint fires for when its level names none: the player's car.
inline constexpr const char* kDefaultCheckpointTag = "Player";
/// Metres the drivable area reaches beyond the outermost placement when a level names none: a
/// U-turn's width.
inline constexpr float kDefaultAreaMargin = 14.0f;

/// A parking bay painted on the ground: its centre (level-local metres, on the ground), its axis
/// (degrees about up from +z: a car parked nose-in faces along it), the inner size of its lines
/// and the direction it demands. A parallel bay is one laid along the road between parked cars.
struct BayPlacement {
  engine::Vector3 position;
  float yawDegrees = 0.0f;
  float width = 3.2f;   // metres across the axis, between the side lines
  float length = 6.0f;  // metres along the axis, between the end lines
  BayEntry entry = BayEntry::Any;
  std::string comment;  // the level maker's note

  bool operator==(const BayPlacement&) const = default;
};

/// A point the drivers of the playtest tool and the autoplay bot steer through on the way to the
/// objective that shows; `reverse` backs up to it (into a reverse or parallel bay).
struct Waypoint {
  engine::Vector3 position;  // level-local metres
  bool reverse = false;

  bool operator==(const Waypoint&) const = default;
};

/// A short on-screen hint, shown while the level's objective step is `step`: 0 until the first
/// checkpoint is passed, k until checkpoint k is passed, the number of checkpoints while the bay
/// shows.
struct LevelHint {
  int step = 0;
  std::string text;

  bool operator==(const LevelHint&) const = default;
};

/// What one level of the gameplay scene is made of; the scene builder turns each into objects.
/// The vehicle starts at the level origin facing +z. Checkpoints come first; a parking bay,
/// when there is one, opens after the last checkpoint and ends the level.
struct LevelLayout {
  std::string file;        // where it was read from, for error lines; empty for built-in layouts
  bool available = true;   // false when its file could not be read: nothing to play, the grid says so
  std::string name;        // a short title; "Level N" for an unavailable slot, in its error line
  float levelTime = 0.0f;  // seconds on the countdown
  StarTimes stars;
  Environment_Type environment = Environment_Type::Green_Track;
  std::string objective;                      // shown on the objective screen
  std::vector<LevelHint> hints;
  std::vector<engine::Vector3> checkpoints;   // in order, level-local metres
  std::vector<std::string> checkpointComments;  // the maker's note on each checkpoint, as many
  // The tag each checkpoint fires for (comparingTag), as many; none when every one fires for
  // kDefaultCheckpointTag.
  std::vector<std::string> checkpointTags;
  std::optional<BayPlacement> parkingZone;
  std::vector<PropPlacement> props;
  // The line the drivers take, in order, before they head for whatever objective shows: round
  // cones, into bays. Level-local metres; a player never sees them.
  std::vector<Waypoint> waypoints;
  std::vector<SceneryPlacement> scenery;
  float areaMargin = kDefaultAreaMargin;  // metres of drivable ground beyond the outermost placement
  std::string comment;  // the level maker's note on the whole level

  bool operator==(const LevelLayout&) const = default;
};

/// The rectangle a level's vehicle may drive in, level-local metres on the ground plane.
struct DrivableArea {
  float minX, maxX, minZ, maxZ;

  /// Returns whether (x, z) lies inside the rectangle, edges included.
  bool contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

/// Returns the levels in play order; index = level number. The first call of a run reads them
/// from the levels folder (assets/levels: "index.json" names the files in order, docs/levels.md
/// has the format); a file that can't be read gives one error line and an unavailable slot, a
/// broken index one error line and no levels. Hazard: the table is the run's; engine teardown
/// empties it.
const std::vector<LevelLayout>& levelTable();

/// Reads the levels of this run from `folder` instead of the assets' "levels" (tests point it at
/// fixtures; empty: the assets' again); the table is read again at its next use.
void setLevelFolder(std::filesystem::path folder);

/// Returns the area around everything `layout` places (start, targets, props, waypoints) with a margin
/// wide enough to turn a car round; fences, walls and the off-area recovery all use it, so a
/// re-laid level keeps them right.
DrivableArea drivableArea(const LevelLayout& layout);
