#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "app/PlaytestReport.h"

/// Star times and a countdown for one level that would meet the goals, worked out from its
/// measured runs (docs/playtest.md has the method).
struct PlaytestSuggestion {
  static constexpr double kThreeStarShare = 0.20;  // of person-like runs
  static constexpr double kTwoStarShare = 0.65;    // 2 stars or better
  static constexpr double kBotTimeLeft = 0.35;     // aimed at, within 20-50%

  int level = 0;        // index
  double threeStars = 0.0;  // seconds
  double twoStars = 0.0;
  double time = 0.0;        // the countdown
  // What the person-like runs would have earned under these figures.
  double threeStarShare = 0.0, twoStarShare = 0.0, completion = 0.0;
  std::string note;  // why a goal can't be met by times alone; empty when it can

  /// Returns the suggestion for `level`; nullopt without person-like and bot runs.
  static std::optional<PlaytestSuggestion> of(const PlaytestReport::Level& level);
  /// Prints `"time": .., "stars": {"two": .., "three": ..}` for the level file and what it
  /// would give.
  void print(std::ostream& out) const;
};
