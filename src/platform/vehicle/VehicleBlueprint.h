#pragma once

#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Prefab.h"
#include "platform/core/Vector3.h"
#include "platform/render/Material.h"
#include "platform/vehicle/VehicleHandling.h"

namespace engine {

/// What tells one ready-made vehicle from another (VehicleFactory::create).
struct VehicleBlueprint {
  std::string name = "Vehicle";
  float mass = 1200.0f;          // kg
  float engineForce = 6000.0f;   // N at full throttle
  Vector3 size{1.8f, 1.0f, 4.2f};  // body box: width, height, length in metres
  Color colour = Color::red();   // body paint
  /// The look, when set: a model (GltfModel's prefab) whose top-level nodes become the vehicle's
  /// children: "Body" (its material "Paint" takes `colour`), "Wheel FL", "Wheel FR", "Wheel RL"
  /// and "Wheel RR" (centred on the axle, which runs along x) and any loose parts. A part it
  /// lacks is drawn as a primitive; the colliders never come from it.
  Prefab model;
  VehicleHandling handling;
  /// When set, the body's paint: this material itself goes into the model's "Paint" slots (or
  /// the primitive body), shared with whoever else holds it, and `colour` is not applied.
  std::shared_ptr<Material> paint;
};

}  // namespace engine
