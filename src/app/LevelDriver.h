#pragma once

#include <memory>

#include "app/Autopilot.h"
#include "app/CourseDriver.h"
#include "app/DriveObservation.h"
#include "app/DriverProfile.h"
#include "app/LevelReadings.h"
#include "app/ObservationDelay.h"
#include "app/ThrottleNoise.h"
#include "scenes/ShownObjective.h"

class GameController;

/// One driver on one running level: each frame it looks at the car and at what the level shows
/// (only the next checkpoint is visible, the bay once they are done), sees it as late as its
/// reaction time makes it, and drives the level table's course with a CourseDriver, its throttle
/// as unsteady as the profile says.
class LevelDriver {
 public:
  /// Prepares `profile` (the bot unless given) to drive the level `controller` runs, in the car
  /// it runs now; drives nowhere in free mode.
  explicit LevelDriver(const GameController& controller, const DriverProfile& profile = DriverProfile::bot());

  /// Returns this frame's inputs for the controller's vehicle; none when it has no vehicle or
  /// nothing is left to reach.
  DriveInputs decide(const GameController& controller);
  /// Returns what the driver sees of the controller's level now; nullopt without a vehicle.
  std::optional<DriveObservation> observe(const GameController& controller) const;

 private:
  DriverProfile profile_;
  ShownObjective objective_;
  LevelReadings readings_;
  std::unique_ptr<CourseDriver> course_;  // null in free mode
  ObservationDelay delay_;
  ThrottleNoise noise_;
};
