#pragma once

#include <array>
#include <memory>

#include "platform/core/Color.h"
#include "platform/core/Prefab.h"
#include "platform/core/Vector3.h"
#include "platform/render/Material.h"
#include "platform/vehicle/VehicleBlueprint.h"

/// One of the game's four vehicles, as the garage shows it and the gameplay scene drives it.
struct RosterVehicle {
  const char* name;
  int price;  // coins; 0 for the one that comes free
  engine::Color paint;
  engine::Vector3 body;  // size of the body box the vehicle drives on, metres
  float mass;            // kg
  float engineForce;     // N at full throttle
  const char* modelFile;  // assets/models/<modelFile>.gltf, built round the body box (scripts/art/vehicles.py)
  engine::VehicleHandling handling;

  /// Returns the prefab of this vehicle's model (read once; a placeholder box when it can't be).
  engine::Prefab model() const;
  /// Returns the run's one body paint of this vehicle: made on first use from the model's "Paint"
  /// in the roster colour, then shared by the garage, the driven vehicle and its ghost, so a
  /// colour picked in the garage drives. Never stored; gone when the run ends.
  std::shared_ptr<engine::Material> bodyPaint() const;
  /// Returns what the vehicle factory needs to build this vehicle for driving (in bodyPaint()).
  engine::VehicleBlueprint drivingBlueprint() const;
};

/// The vehicles in the garage's order: "SelectedVehicle" indexes this list in every scene.
const std::array<RosterVehicle, 4>& vehicleRoster();
