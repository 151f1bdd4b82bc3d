/*
 * Turns the current objective's target into an on-screen arrow angle and a distance. Each update
 * takes the controller's vehicle, asks the objective for its present target, and hides both
 * widgets when either is missing. Height is ignored throughout, so a target on a ramp reads as its
 * ground distance.
 */
#include "scenes/GuidanceArrow.h"

#include <cmath>
#include <string>

#include "level/GameController.h"
#include "platform/core/Angles.h"

// Degrees, positive to the right: facing +Z with the target towards +X gives 90, directly behind
// gives 180 in size. Both dot products scale with forward's flattened length, so pitch needs no
// normalising.
float GuidanceArrow::bearing(engine::Vector3 from, engine::Vector3 forward, engine::Vector3 target) {
  const engine::Vector3 to{target.x - from.x, 0.0f, target.z - from.z};
  const engine::Vector3 ahead{forward.x, 0.0f, forward.z};
  const engine::Vector3 right{ahead.z, 0.0f, -ahead.x};  // Y up, left-handed: right of +Z is +X
  return std::atan2(engine::Vector3::dot(to, right), engine::Vector3::dot(to, ahead)) * engine::kRadToDeg;
}

// Halves round up, so 12.5 reads "13 m".
std::string GuidanceArrow::distanceLabel(float metres) {
  return std::to_string(static_cast<long>(std::lround(metres))) + " m";
}

void GuidanceArrow::show(bool shown) {
  if (arrow && arrow->gameObject().activeSelf() != shown) arrow->gameObject().setActive(shown);
  if (distanceText && distanceText->gameObject().activeSelf() != shown) distanceText->gameObject().setActive(shown);
}

void GuidanceArrow::update() {
  const engine::Ref<GameController> controller = GameController::Instance();
  const engine::GameObject* vehicle = controller ? controller->currentVehicle.get() : nullptr;
  if (!vehicle) {
    show(false);
    return;
  }
  // Built once a controller and vehicle exist, then reused by later updates.
  if (!objective_) objective_.emplace(*controller);
  const std::optional<ShownObjective::Target> target = objective_->now();
  if (!target) {
    show(false);
    return;
  }
  show(true);
  const engine::Transform& pose = vehicle->transform();
  const engine::Vector3 at = pose.position();
  if (arrow) arrow->setAngle(bearing(at, pose.forward(), target->position));
  if (distanceText) {
    distanceText->setText(distanceLabel(engine::Vector3{target->position.x - at.x, 0.0f, target->position.z - at.z}.magnitude()));
  }
}
