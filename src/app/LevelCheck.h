#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "level/LevelTable.h"
#include "scenes/CheckVerdict.h"

/// The editor's Check as the worker runs it: the checkpoints' clearance first, then the bot with
/// every vehicle, the expert with the free one and the person-like driver (every cruise and
/// vehicle, kPersonSeeds seeds) on the level, judged as the playtest judges the shipped levels
/// (docs/playtest.md): unfair when the bot can't finish or no driver gets through a checkpoint
/// or into the bay, else the countdown and star times PlaytestSuggestion proposes.
class LevelCheck {
 public:
  static constexpr int kPersonSeeds = 1;

  /// Checks `level`, calling `progress` with the share done (0 … 1) after each drive.
  static CheckVerdict run(const LevelLayout& level, const std::function<void(double)>& progress);
  /// The game's check mode (`--check-level FILE`): checks the level file text in FILE and prints
  /// progress lines, then the verdict line, on `out`; a file that can't be read is an unfair
  /// verdict saying why. Returns 0.
  static int main(const std::string& file, std::ostream& out);
};
