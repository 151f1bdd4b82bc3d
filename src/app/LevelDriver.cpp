#include "app/LevelDriver.h"

#include <optional>

#include "level/GameController.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/LevelTable.h"

namespace {

float groundDistance(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector3{a.x - b.x, 0.0f, a.z - b.z}.magnitude();
}

}  // namespace

LevelDriver::LevelDriver(const GameController& controller) : objective_(controller) {
  const auto level = static_cast<std::size_t>(controller.currentLevelNo);
  if (controller.isFreeMode || level >= controller.levelInfo.size() || level >= levelTable().size()) return;
  const auto& root = controller.levelInfo[level].parentLevelObject;
  if (!root) return;
  for (const Waypoint& local : levelTable()[level].waypoints) {
    waypoints_.push_back(root->transform().transformPoint(local.position));
  }
}

std::optional<DriveTarget> LevelDriver::shownObjective() const {
  const std::optional<ShownObjective::Target> shown = objective_.now();
  if (!shown) return std::nullopt;
  return DriveTarget{shown->position, shown->parking};
}

DriveInputs LevelDriver::decide(const GameController& controller) {
  const auto& vehicle = controller.currentVehicle;
  auto* drive = vehicle ? vehicle->getComponent<engine::VehicleController>() : nullptr;
  std::optional<DriveTarget> objective = shownObjective();
  if (!drive || !objective) return {};
  const engine::Transform& pose = vehicle->transform();
  const engine::Vector3 at = pose.position();
  while (nextWaypoint_ < waypoints_.size() &&
         groundDistance(at, waypoints_[nextWaypoint_]) < kWaypointReach) {
    ++nextWaypoint_;
  }
  // The next waypoint leads to the objective while it lies nearer than the objective does.
  DriveTarget target = *objective;
  if (nextWaypoint_ < waypoints_.size() &&
      groundDistance(at, waypoints_[nextWaypoint_]) < groundDistance(at, objective->position)) {
    target = DriveTarget{waypoints_[nextWaypoint_], false};
  }
  return Autopilot::decide(at, pose.forward(), drive->forwardSpeed(), target);
}
