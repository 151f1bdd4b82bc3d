/*
 * Turns a running level into driving inputs. The constructor fixes the course once; each decide
 * call then samples the level, passes the sample through the reaction delay, lets the course
 * driver choose inputs from the delayed sample and disturbs the throttle last. The delay keeps a
 * history between calls, so decide belongs once in each frame, with time moving forward.
 */
#include "app/LevelDriver.h"

#include "level/GameController.h"
#include "level/LevelTable.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/PlayedLevel.h"

LevelDriver::LevelDriver(const GameController& controller, const DriverProfile& profile)
    : profile_(profile), objective_(controller), readings_(controller), delay_(profile.reactionDelay),
      noise_(profile.seed, profile.throttleNoise) {
  const auto level = static_cast<std::size_t>(controller.currentLevelNo);
  // One of the player's levels plays alone, from PlayedLevel rather than the table.
  const PlayedLevel::Own* own = controller.ownLevel ? PlayedLevel::own() : nullptr;
  // A level of the player's own has a single layout, so only level number 0 passes the bounds
  // check below.
  const std::size_t tableSize = own ? 1 : levelTable().size();
  // Returning early leaves course_ null, which decide answers with default inputs.
  if (controller.isFreeMode || level >= controller.levelInfo.size() || level >= tableSize) return;
  const auto& root = controller.levelInfo[level].parentLevelObject;
  if (!root || !controller.currentVehicle) return;
  const LevelLayout& layout = own ? own->layout : levelTable()[level];
  course_ = std::make_unique<CourseDriver>(DriveCourse::of(layout, root->transform()),
                                           VehicleGeometry::of(*controller.currentVehicle), profile.pace);
}

std::optional<DriveObservation> LevelDriver::observe(const GameController& controller) const {
  const auto& vehicle = controller.currentVehicle;
  const auto* drive = vehicle ? vehicle->getComponent<engine::VehicleController>() : nullptr;
  if (!drive) return std::nullopt;
  DriveObservation seen;
  seen.time = engine::Time::time();
  seen.position = vehicle->transform().position();
  seen.forward = vehicle->transform().forward();
  seen.forwardSpeed = drive->forwardSpeed();
  seen.objective = objective_.now();
  seen.bayFill = readings_.bayFill();
  seen.closedBarriers = readings_.closedBarriers();
  return seen;
}

DriveInputs LevelDriver::decide(const GameController& controller) {
  if (profile_.kind == DriverKind::ThrottleOnly) {
    DriveInputs floored;
    floored.throttle = 1.0f;
    return floored;
  }
  const std::optional<DriveObservation> now = observe(controller);
  if (!now || !course_) return {};
  // The reference points into the delay's history and holds only until the next call of see.
  const DriveObservation& seen = delay_.see(*now);
  DriveInputs in = course_->decide(seen);
  // The noise follows the current time, not the delayed one: the foot wavers now, whatever the
  // eyes saw.
  in.throttle = noise_.apply(in.throttle, now->time);
  return in;
}
