/*
 * Works out how far a car's front wheels can turn at a given speed, from axle positions and
 * steering limits that of() reads off the vehicle, with the struct's defaults standing in for what
 * is missing.
 */
#include "app/VehicleGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"

float VehicleGeometry::lockAt(float speed) const {
  // Lock falls linearly with speed: with the defaults, 12.5 m/s is a share of 0.5 and gives 35 -
  // 27 * 0.5 = 21.5 degrees. A highSpeed of 0 or less skips the division and uses the high-speed
  // lock throughout.
  const float share = highSpeed > 0.0f ? std::clamp(std::abs(speed) / highSpeed, 0.0f, 1.0f) : 1.0f;
  return maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * share;
}

VehicleGeometry VehicleGeometry::of(const engine::GameObject& vehicle) {
  VehicleGeometry geometry;
  const engine::Transform* front = vehicle.transform().find("Wheel FL");
  const engine::Transform* rear = vehicle.transform().find("Wheel RL");
  // Both axle values change together or not at all, and the order test keeps the wheelbase
  // positive.
  if (front && rear && front->localPosition().z > rear->localPosition().z) {
    geometry.wheelbase = front->localPosition().z - rear->localPosition().z;
    geometry.rearAxle = rear->localPosition().z;
  }
  if (const auto* drive = vehicle.getComponent<engine::VehicleController>()) {
    geometry.maxSteerAngle = drive->tuning.maxSteerAngle;
    geometry.highSpeedSteerAngle = drive->tuning.highSpeedSteerAngle;
    geometry.highSpeed = drive->tuning.highSpeed;
  }
  return geometry;
}
