#pragma once

#include "economy/CarWithProperties.h"
#include "platform/core/GameObject.h"
#include "scenes/VehicleRoster.h"

/// The lit showroom the garage and the menus stand in, and the vehicles on show in it.
namespace showroom {

/// Metres: the height of the turntable stage's top, where a vehicle on show stands.
inline constexpr float kStageHeight = 0.25f;

/// Creates the root "Showroom": a polished floor, walls with light strips 13 m round the origin,
/// a key light, the ceiling's sky and the stage in the middle.
void build();
/// Creates a display vehicle under `parent` at its origin, facing +z: the roster's model in the
/// vehicle's run-long paint (`RosterVehicle::bodyPaint`, shared with the driven vehicle and the
/// ghost), lit as the garage shows it.
CarWithProperties displayVehicle(engine::GameObject& parent, const RosterVehicle& look);
/// Builds the showroom with the player's selected vehicle turning slowly on the stage, seen from a
/// camera placed so the vehicle stands right of the screen's centre: the menus' live backdrop.
void backdrop();

}  // namespace showroom
