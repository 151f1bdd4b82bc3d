#pragma once

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "scenes/VehicleRoster.h"

/// The visible detail of a roster vehicle beyond its body box: drawn only, no colliders, so the
/// handling is the body box's alone. The garage's show models and the driven vehicles share it.
class VehicleLook {
 public:
  /// Adds to `model` (the vehicle's root, +z forward) whose lower body of `look.body` stands with
  /// its bottom `bodyBottom` metres up: the cabin in `paint` with glass all round under a painted
  /// roof, head and tail lights, bumpers and a grille.
  static void addBodywork(engine::GameObject& model, const RosterVehicle& look,
                          const std::shared_ptr<engine::Material>& paint, float bodyBottom);
  /// Adds a rim with crossed spokes to the wheel object `wheel` (its local x is the axle), so
  /// the wheel's rolling shows; `radius` and `width` are the tyre's, metres.
  static void addRim(engine::GameObject& wheel, float radius, float width);
  /// Returns the height of the cabin's roof above the ground for a body `bodyBottom` up.
  static float roofHeight(const RosterVehicle& look, float bodyBottom);
};
