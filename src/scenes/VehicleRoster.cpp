#include "scenes/VehicleRoster.h"

#include "scenes/SceneShapes.h"

engine::Prefab RosterVehicle::model() const { return SceneShapes::model(modelFile); }

engine::VehicleBlueprint RosterVehicle::drivingBlueprint() const {
  engine::VehicleBlueprint blueprint;
  blueprint.name = name;
  blueprint.mass = mass;
  blueprint.engineForce = engineForce;
  blueprint.size = body;
  blueprint.colour = paint;
  blueprint.model = model();
  return blueprint;
}

const std::array<RosterVehicle, 4>& vehicleRoster() {
  // The body sizes set the handling (the factory sizes the wheels from them) and the models are
  // built round them: change both together (scripts/art/vehicles.py).
  static constexpr std::array<RosterVehicle, 4> roster{{
      // name, price, paint, body, mass, engine force, model file
      {"Runabout", 0, {0.15f, 0.45f, 0.9f, 1.0f}, {1.7f, 0.6f, 3.6f}, 1000.0f, 5000.0f, "runabout"},
      {"Pickup", 2000, {0.85f, 0.12f, 0.1f, 1.0f}, {1.9f, 0.8f, 4.8f}, 1500.0f, 7000.0f, "pickup"},
      {"Rally Coupe", 5000, {0.98f, 0.8f, 0.1f, 1.0f}, {1.8f, 0.5f, 4.2f}, 1100.0f, 7500.0f, "rally_coupe"},
      {"Monster Truck", 10000, {0.2f, 0.7f, 0.25f, 1.0f}, {2.2f, 0.9f, 4.4f}, 2200.0f, 11000.0f,
       "monster_truck"},
  }};
  return roster;
}
