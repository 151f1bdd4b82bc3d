#include "scenes/VehicleRoster.h"

#include <map>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/RunStatic.h"
#include "platform/render/ModelInstance.h"
#include "scenes/SceneShapes.h"

namespace {

engine::RunStatic<std::map<std::string, std::shared_ptr<engine::Material>>> paints;

}  // namespace

engine::Prefab RosterVehicle::model() const { return SceneShapes::model(modelFile); }

std::shared_ptr<engine::Material> RosterVehicle::bodyPaint() const {
  std::shared_ptr<engine::Material>& shared = (*paints)[name];
  if (shared) return shared;
  // Copied from a throwaway instance that never shows: the prefab's own material stays as built.
  if (engine::Ref<engine::GameObject> look = model().instantiate()) {
    look->setActive(false);
    if (auto found = engine::ModelInstance::findMaterial(*look, "Paint")) shared = std::make_shared<engine::Material>(*found);
    engine::destroy(*look);
  }
  if (!shared) shared = SceneShapes::paint(std::string(name) + " Paint", paint);
  shared->setColor(paint);
  return shared;
}

engine::VehicleBlueprint RosterVehicle::drivingBlueprint() const {
  engine::VehicleBlueprint blueprint;
  blueprint.name = name;
  blueprint.mass = mass;
  blueprint.engineForce = engineForce;
  blueprint.size = body;
  blueprint.colour = paint;
  blueprint.model = model();
  blueprint.handling = handling;
  blueprint.paint = bodyPaint();
  return blueprint;
}

const std::array<RosterVehicle, 4>& vehicleRoster() {
  // The body sizes set the handling (the factory sizes the wheels from them) and the models are
  // built round them: change both together (scripts/art/vehicles.py).
  // Each dearer one beats the one before in at least two of speed, acceleration, grip and
  // braking (VehicleStats), and is worse than the free one in at most one.
  static constexpr std::array<RosterVehicle, 4> roster{{
      // name, price, paint, body, mass, engine force, model file, handling
      {"Runabout", 0, {0.15f, 0.45f, 0.9f, 1.0f}, {1.7f, 0.6f, 3.6f}, 1000.0f, 5000.0f, "runabout",
       {.topSpeed = 85 / 3.6f, .reverseTopSpeed = 5.5f, .brakeDeceleration = 10.0f, .coastDeceleration = 1.2f,
        .grip = 1.6f, .maxSteerAngle = 35.0f, .rollInfluence = 0.5f}},
      {"Pickup", 2000, {0.85f, 0.12f, 0.1f, 1.0f}, {1.9f, 0.8f, 4.8f}, 1500.0f, 7000.0f, "pickup",
       {.topSpeed = 92 / 3.6f, .reverseTopSpeed = 5.5f, .brakeDeceleration = 10.3f, .coastDeceleration = 1.4f,
        .grip = 1.6f, .maxSteerAngle = 35.0f, .rollInfluence = 0.55f}},
      {"Rally Coupe", 5000, {0.98f, 0.8f, 0.1f, 1.0f}, {1.8f, 0.5f, 4.2f}, 1100.0f, 6600.0f, "rally_coupe",
       {.topSpeed = 105 / 3.6f, .reverseTopSpeed = 6.0f, .brakeDeceleration = 10.8f, .coastDeceleration = 1.1f,
        .grip = 1.7f, .maxSteerAngle = 35.0f, .rollInfluence = 0.35f}},
      {"Monster Truck", 10000, {0.2f, 0.7f, 0.25f, 1.0f}, {2.2f, 0.9f, 4.4f}, 2200.0f, 14300.0f, "monster_truck",
       {.topSpeed = 98 / 3.6f, .reverseTopSpeed = 5.5f, .brakeDeceleration = 11.5f, .coastDeceleration = 1.6f,
        .grip = 1.65f, .maxSteerAngle = 35.0f, .rollInfluence = 0.6f, .wheelRadius = 0.6f}},
  }};
  return roster;
}
