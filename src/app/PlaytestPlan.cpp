/*
 * Lists the runs of the whole plan in a fixed nested order, then deals them out by position.
 * Processes that share a plan and differ only in shard number thus play separate runs that
 * together cover the list.
 */
#include "app/PlaytestPlan.h"

#include "scenes/VehicleRoster.h"

std::vector<PlaytestRun> PlaytestPlan::runs() const {
  std::vector<PlaytestRun> all;
  const int vehicles = static_cast<int>(vehicleRoster().size());
  auto wanted = [this](DriverKind kind) { return !driver || *driver == kind; };
  for (int level = firstLevel; level <= lastLevel; ++level) {
    for (int vehicle = 0; vehicle < vehicles; ++vehicle) {
      PlaytestRun run;
      run.level = level;
      run.vehicle = vehicle;
      if (wanted(DriverKind::Person)) {
        for (float cruise : kPersonCruises) {
          for (int seed = 1; seed <= seeds; ++seed) {
            run.driver = DriverKind::Person;
            run.cruise = cruise;
            run.seed = static_cast<std::uint64_t>(seed);
            all.push_back(run);
          }
        }
      }
      // The person loops leave their last seed and cruise in run, so both are set afresh for the
      // other drivers.
      run.seed = 1;
      for (DriverKind kind : {DriverKind::Expert, DriverKind::Bot, DriverKind::ThrottleOnly}) {
        if (!wanted(kind)) continue;
        run.driver = kind;
        run.cruise = run.profile().pace.cruise;
        all.push_back(run);
      }
    }
  }
  std::vector<PlaytestRun> mine;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // With 3 shards, shard 2 keeps positions 1, 4, 7 and so on. shards is a divisor and must be at
    // least 1.
    if (static_cast<int>(i % static_cast<std::size_t>(shards)) == shard - 1) mine.push_back(all[i]);
  }
  return mine;
}
