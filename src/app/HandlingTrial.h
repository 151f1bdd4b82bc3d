#pragma once

#include <string>

#include "platform/vehicle/VehicleBlueprint.h"

namespace engine {
class Engine;
class VehicleController;
}  // namespace engine

/// What a vehicle does on flat ground under full pedals, as a driver would time it.
struct HandlingFigures {
  float zeroToFifty = 0;  // s from rest to 50 km/h at full throttle
  float topSpeed = 0;     // km/h at full throttle once it stops gaining
  float fiftyToZero = 0;  // m from 50 km/h to a stop at full brake
  float coast = 0;        // m/s^2 slowing from 50 to 30 km/h with no pedal pressed
  float circle = 0;       // m across the circle the vehicle's centre drives at full lock, walking pace
  float reverse = 0;      // km/h at full reverse once it stops gaining
  float cornering = 0;    // g sideways, the most held for half a second at full lock from 60 km/h
  float roll = 0;         // degrees the body leans at most meanwhile
};

/// Drives vehicles built from a blueprint through the physics on a flat test ground and times
/// them: one fresh vehicle per run, each on its own ground, all removed again at the end.
class HandlingTrial {
 public:
  /// Measures `blueprint`'s figures by running frames of `engine` (about 90 s of game time);
  /// builds and removes its ground and vehicles in the active scene.
  static HandlingFigures measure(engine::Engine& engine, const engine::VehicleBlueprint& blueprint);
  /// Returns the one-line summary: "NAME: 0-50 km/h X s, top Y km/h, 50-0 km/h Z m, coast W m/s2, circle V m".
  static std::string line(const std::string& name, const HandlingFigures& figures);
};
