#pragma once

#include "platform/vehicle/VehicleBlueprint.h"

namespace engine {

class Transform;
class VehicleController;

/// Builds ready-to-drive vehicles.
class VehicleFactory {
 public:
  /// Creates a vehicle under `parent` (or at the root): an object named blueprint.name, tagged
  /// "Player" on layer 9 ("Vehicle") with a Rigidbody, a BoxCollider round the body and a
  /// VehicleController with four wheels; children "Body" and "Wheel FL", "Wheel FR", "Wheel RL",
  /// "Wheel RR", from the blueprint's model or else a painted box and tyres ("Tyre" meshes), all
  /// on layer 9. A model's wheels are scaled to the wheel radius. The object's origin is where
  /// the wheels meet flat ground at rest, so placing it on a marker on the ground sets it on its
  /// wheels. Brakes scale with the mass. Returns the controller.
  static VehicleController& create(const VehicleBlueprint& blueprint, Transform* parent = nullptr);
};

}  // namespace engine
