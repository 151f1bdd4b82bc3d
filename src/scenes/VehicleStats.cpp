#include "scenes/VehicleStats.h"

#include <algorithm>

#include "scenes/VehicleRoster.h"

namespace {

// Maps `value` from [lo, hi] onto [0, 1]: the bars' span covers every vehicle the game makes.
float share(float value, float lo, float hi) { return std::clamp((value - lo) / (hi - lo), 0.0f, 1.0f); }

}  // namespace

VehicleStats VehicleStats::of(const RosterVehicle& vehicle) {
  const engine::VehicleHandling& h = vehicle.handling;
  VehicleStats stats;
  stats.speed = share(h.topSpeed * 3.6f, 50.0f, 115.0f);              // km/h
  stats.acceleration = share(vehicle.engineForce / vehicle.mass, 2.0f, 7.0f);  // m/s^2
  stats.handling = share(h.grip, 1.2f, 1.8f);
  stats.braking = share(h.brakeDeceleration, 6.0f, 12.0f);            // m/s^2
  return stats;
}

float VehicleStats::operator[](int i) const {
  switch (i) {
    case 0: return speed;
    case 1: return acceleration;
    case 2: return handling;
    default: return braking;
  }
}
