#pragma once

#include <optional>
#include <vector>

#include "app/DriverProfile.h"
#include "app/PlaytestRun.h"

/// Which runs a playtest makes: per level, the person-like driver for every seed, cruise speed
/// and vehicle, and the expert, the bot and throttle-only with every vehicle.
struct PlaytestPlan {
  static constexpr float kPersonCruises[] = {8.0f, 10.0f, 12.0f, 14.0f};  // m/s

  int firstLevel = 0;  // indices, both included
  int lastLevel = 0;
  int seeds = 4;                      // person-like seeds per level, vehicle and cruise
  std::optional<DriverKind> driver;  // only this driver; every one when unset
  int shard = 1;                      // this process plays every shards-th run from shard on
  int shards = 1;

  /// Returns this shard's runs, not yet played, in a fixed order.
  std::vector<PlaytestRun> runs() const;
};
