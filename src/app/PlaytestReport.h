#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/PlaytestRun.h"

/// Pools played playtest runs by level and judges them against the goals levels are tuned to
/// (docs/playtest.md): prints the table, one line per missed goal and a verdict.
class PlaytestReport {
 public:
  /// The vehicle every player has from the start: the expert must earn 3 stars with it.
  static constexpr int kFreeVehicle = 0;
  /// The goals (docs/playtest.md), as shares of the person-like runs, four vehicles pooled, and
  /// of the countdown the bot keeps.
  static constexpr double kMaxCompletionDrop = 0.20;  // below the level before
  static constexpr double kThreeStarsLow = 0.05, kThreeStarsHigh = 0.40;
  static constexpr double kTwoStarsLow = 0.30;         // 2 stars or better
  static constexpr double kBotTimeLeftLow = 0.20, kBotTimeLeftHigh = 0.50;

  /// Returns the person-like completion `level` (from 0) must reach: 95% on the first three
  /// levels, 60% on the rest.
  static double completionFloor(int level) { return level < 3 ? 0.95 : 0.60; }

  /// What one level's runs came to.
  struct Level {
    int level = 0;  // index
    std::vector<PlaytestRun> person;                      // every person-like run
    std::map<int, PlaytestRun> expert, bot, throttle;     // by vehicle
    int unended = 0;                                      // runs whose level never ended

    /// Returns the share (0 … 1) of person-like runs completed.
    double completion() const;
    /// Returns the share of person-like runs that earned exactly `stars` (0: failed).
    double starShare(int stars) const;
    /// Returns the share of person-like runs that earned `stars` or more.
    double starsOrBetter(int stars) const;
  };

  /// Pools `runs`.
  explicit PlaytestReport(const std::vector<PlaytestRun>& runs);

  /// Returns the levels that had runs, in order.
  const std::vector<Level>& levels() const { return levels_; }
  /// Returns one line per goal the runs miss; with `smoke`, only the goals a short run can
  /// judge: every level ended, the expert and the bot complete it, throttle-only does not.
  std::vector<std::string> missedGoals(bool smoke) const;
  /// Prints the table of every level.
  void printTable(std::ostream& out) const;

 private:
  std::vector<Level> levels_;
};
