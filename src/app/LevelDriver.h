#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/Autopilot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "scenes/ShownObjective.h"

class GameController;

/// The bot's eyes on one running level: each frame it picks where to drive, along the level
/// table's waypoints and at the objective that shows (only the next checkpoint is visible, the
/// parking zone once they are done), and asks the Autopilot for the inputs.
class LevelDriver {
 public:
  static constexpr float kWaypointReach = 4.0f;  // metres from a waypoint that count as passing it

  /// Prepares to drive the level `controller` runs; drives nowhere in free mode.
  explicit LevelDriver(const GameController& controller);

  /// Returns this frame's inputs for the controller's vehicle; none when it has no vehicle or
  /// nothing is left to reach.
  DriveInputs decide(const GameController& controller);

 private:
  // Returns the shown objective, nullopt when none shows.
  std::optional<DriveTarget> shownObjective() const;

  ShownObjective objective_;
  std::vector<engine::Vector3> waypoints_;  // world metres, in driving order
  std::size_t nextWaypoint_ = 0;
};
