#include "app/LevelDriver.h"

#include <optional>

#include "level/GameController.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/LevelContent.h"
#include "scenes/LevelTable.h"

namespace {

float groundDistance(engine::Vector3 a, engine::Vector3 b) {
  return engine::Vector3{a.x - b.x, 0.0f, a.z - b.z}.magnitude();
}

}  // namespace

LevelDriver::LevelDriver(const GameController& controller) {
  const auto level = static_cast<std::size_t>(controller.currentLevelNo);
  if (controller.isFreeMode || level >= controller.levelInfo.size()) return;
  const auto& root = controller.levelInfo[level].parentLevelObject;
  if (!root) return;
  auto find = [&root](const char* name) {
    engine::Transform* found = root->transform().find(name);
    return found ? engine::Ref<engine::GameObject>(found->gameObject()) : engine::Ref<engine::GameObject>();
  };
  checkpoints_ = find(LevelContent::kCheckpointsName);
  parkingZone_ = find(LevelContent::kParkingZoneName);
  if (level < levelTable().size()) {
    for (const engine::Vector3& local : levelTable()[level].waypoints) {
      waypoints_.push_back(root->transform().transformPoint(local));
    }
  }
}

std::optional<DriveTarget> LevelDriver::shownObjective() const {
  if (checkpoints_) {
    const engine::Transform& checkpoints = checkpoints_->transform();
    for (int i = 0; i < checkpoints.childCount(); ++i) {
      const engine::Transform* checkpoint = checkpoints.child(i);
      if (checkpoint->gameObject().activeInHierarchy()) return DriveTarget{checkpoint->position(), false};
    }
  }
  if (parkingZone_ && parkingZone_->activeInHierarchy()) {
    return DriveTarget{parkingZone_->transform().position(), true};
  }
  return std::nullopt;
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
