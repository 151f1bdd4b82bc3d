#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace engine {

/// What tells one ready-made vehicle from another (VehicleFactory::create).
struct VehicleBlueprint {
  std::string name = "Vehicle";
  float mass = 1200.0f;          // kg
  float engineForce = 6000.0f;   // N at full throttle
  Vector3 size{1.8f, 1.0f, 4.2f};  // body box: width, height, length in metres
  Color colour = Color::red();   // body paint
};

}  // namespace engine
