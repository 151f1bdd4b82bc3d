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
  blueprint.handling = handling;
  return blueprint;
}

const std::array<RosterVehicle, 4>& vehicleRoster() {
  // The body sizes set the handling (the factory sizes the wheels from them) and the models are
  // built round them: change both together (scripts/art/vehicles.py).
  // Each dearer one beats the one before in at least two of speed, acceleration, grip and
  // braking (VehicleStats), and is worse than the free one in at most one.
  static constexpr std::array<RosterVehicle, 4> roster{{
      // name, price, paint, body, mass, engine force, model file, handling
      {"Runabout", 0, {0.15f, 0.45f, 0.9f, 1.0f}, {1.7f, 0.6f, 3.6f}, 1000.0f, 4000.0f, "runabout",
       {.topSpeed = 80 / 3.6f, .reverseTopSpeed = 5.5f, .brakeDeceleration = 8.0f, .coastDeceleration = 1.3f,
        .grip = 1.2f, .maxSteerAngle = 33.0f, .rollInfluence = 0.3f}},
      {"Pickup", 2000, {0.85f, 0.12f, 0.1f, 1.0f}, {1.9f, 0.8f, 4.8f}, 1500.0f, 6800.0f, "pickup",
       {.topSpeed = 90 / 3.6f, .reverseTopSpeed = 5.5f, .brakeDeceleration = 8.6f, .coastDeceleration = 1.5f,
        .grip = 1.2f, .maxSteerAngle = 38.0f, .rollInfluence = 0.35f}},
      {"Rally Coupe", 5000, {0.98f, 0.8f, 0.1f, 1.0f}, {1.8f, 0.5f, 4.2f}, 1100.0f, 6200.0f, "rally_coupe",
       {.topSpeed = 105 / 3.6f, .reverseTopSpeed = 6.0f, .brakeDeceleration = 9.4f, .coastDeceleration = 1.2f,
        .grip = 1.4f, .maxSteerAngle = 36.0f, .rollInfluence = 0.2f}},
      {"Monster Truck", 10000, {0.2f, 0.7f, 0.25f, 1.0f}, {2.2f, 0.9f, 4.4f}, 2200.0f, 13500.0f, "monster_truck",
       {.topSpeed = 98 / 3.6f, .reverseTopSpeed = 5.5f, .brakeDeceleration = 10.5f, .coastDeceleration = 1.8f,
        .grip = 1.3f, .maxSteerAngle = 36.0f, .rollInfluence = 0.45f, .wheelRadius = 0.6f}},
  }};
  return roster;
}
