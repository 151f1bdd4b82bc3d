/*
 * Watches the driven vehicle on physics steps and puts it back on the course when it leaves the
 * bounds, falls or stays overturned. Positions are tested in this object's local space, so the
 * limits and ground height follow its placement. The covered checkpoint count drives both lookups:
 * the last passed gate to return to and the next one to face.
 */
#include "level/VehicleRecovery.h"

#include <cmath>

#include "level/GameController.h"
#include "platform/core/Angles.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

void VehicleRecovery::fixedUpdate() {
  const engine::Ref<GameController> controller = GameController::Instance();
  engine::GameObject* vehicle = controller ? controller->currentVehicle.get() : nullptr;
  if (!vehicle) return;
  const engine::Transform& pose = vehicle->transform();
  const engine::Vector3 local = transform().inverseTransformPoint(pose.position());
  if (local.x < minX || local.x > maxX || local.z < minZ || local.z > maxZ) {
    recover("left the area");
  } else if (local.y < -fallDepth) {
    recover("fell below the ground");
  } else if (pose.up().y < overturnedUp) {
    // up().y is 1 when upright, 0 on the side and -1 on the roof; the time adds up over
    // consecutive overturned steps.
    overturnedFor_ += engine::Time::fixedDeltaTime();
    if (overturnedFor_ >= overturnedSeconds) recover("lay overturned");
  } else {
    overturnedFor_ = 0.0f;
  }
}

void VehicleRecovery::recover(const std::string& why) {
  // Cleared even when recovery fails below, so an overturned vehicle waits the full time before
  // the next try.
  overturnedFor_ = 0.0f;
  const engine::Ref<GameController> controller = GameController::Instance();
  engine::GameObject* vehicle = controller ? controller->currentVehicle.get() : nullptr;
  engine::GameObject* back = lastPassed();
  if (!vehicle || !back) {
    engine::Log::error("VehicleRecovery on " + gameObject().name() +
                       (vehicle ? ": no start marker" : ": no driven vehicle") + "; nothing recovered");
    return;
  }
  // On the ground under the marker: checkpoint gates stand above it.
  engine::Vector3 at = transform().inverseTransformPoint(back->transform().position());
  at.y = 0.0f;
  const engine::Vector3 position = transform().transformPoint(at);
  float yaw = back->transform().eulerAngles().y;
  if (const engine::GameObject* target = nextTarget()) {
    const engine::Vector3 to = target->transform().position() - position;
    // An offset of 1 in x and 0 in z gives 90 degrees. With almost no offset there is no usable
    // direction, so the marker's yaw stays.
    if (std::fabs(to.x) + std::fabs(to.z) > 0.01f) yaw = std::atan2(to.x, to.z) * engine::kRadToDeg;
  }
  engine::Transform& pose = vehicle->transform();
  pose.setPosition(position);
  pose.setEulerAngles({0.0f, yaw, 0.0f});
  if (auto* body = vehicle->getComponent<engine::Rigidbody>()) {
    // Without this the vehicle would carry its old speed and spin into the new place.
    body->setVelocity({});
    body->setAngularVelocity({});
  }
  engine::Log::info("Vehicle " + why + "; recovered at " + back->name());
  controller->fluctuateCar();
}

engine::GameObject* VehicleRecovery::nextTarget() const {
  if (checkpoints) {
    const int covered = checkpoints->coveredCount();
    const auto& gates = checkpoints->checkpoints;
    // Gates count from 0: with 2 covered, the next is gates[2] and the last passed is gates[1].
    if (covered < static_cast<int>(gates.size()) && gates[covered]) return gates[covered].get();
  }
  if (parkingZone && parkingZone->activeInHierarchy()) return parkingZone.get();
  return nullptr;
}

engine::GameObject* VehicleRecovery::lastPassed() const {
  if (checkpoints) {
    const int covered = checkpoints->coveredCount();
    const auto& gates = checkpoints->checkpoints;
    if (covered > 0 && covered <= static_cast<int>(gates.size()) && gates[covered - 1]) {
      return gates[covered - 1].get();
    }
  }
  // Used before the first gate or when the passed gate's reference is empty; a null marker is
  // reported by recover.
  return startMarker.get();
}
