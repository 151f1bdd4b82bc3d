// Vehicle handling: each roster vehicle timed through the physics on flat ground, one line per
// vehicle, so tuning shows in numbers. Takes the benchmark library's flags and runs no timings.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/HandlingTrial.h"
#include "scenes/VehicleRoster.h"
#include "support/BenchSupport.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  auto engine = bench::makeQuietEngine();
  for (const RosterVehicle& vehicle : vehicleRoster()) {
    const HandlingFigures figures = HandlingTrial::measure(*engine, vehicle.drivingBlueprint());
    std::printf("%s (reverse %.0f km/h, cornering %.2f g, roll %.1f deg)\n", HandlingTrial::line(vehicle.name, figures).c_str(),
                figures.reverse, figures.cornering, figures.roll);
  }
  return 0;
}
