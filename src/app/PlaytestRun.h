#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/DriverProfile.h"

/// One drive of the playtest: who drives which level in which car, and how it went. Written
/// and read as one JSON line (docs/playtest.md).
struct PlaytestRun {
  int level = 0;  // index, 0-based (the JSON line names it 1-based)
  DriverKind driver = DriverKind::Bot;
  int vehicle = 0;         // index into the garage's roster
  std::uint64_t seed = 1;  // the game's random seed and the person's throttle noise
  float cruise = 13.0f;    // m/s

  // How it went.
  bool ended = false;      // the complete or failed panel showed
  bool completed = false;
  double seconds = 0.0;    // the game's time of a completed run, from the objective's OK
  int stars = 0;           // 0 for a failed run
  int scratches = 0;
  float limit = 0.0f;      // the level's countdown, seconds
  // How far it got, for the editor's Check; not in the JSON line.
  int furthestStep = 0;    // checkpoints passed
  bool parked = false;     // the bay counted the car as parked at some moment

  /// Returns the profile that drives this run.
  DriverProfile profile() const;
  /// Returns the run as one JSON line, without the line break.
  std::string toJsonLine() const;
  /// Returns the run a JSON line describes; nullopt with `error` set when it is not one.
  static std::optional<PlaytestRun> fromJsonLine(const std::string& line, std::string& error);
};
