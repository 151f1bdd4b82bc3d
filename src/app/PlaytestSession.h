#pragma once

#include "app/PlaytestRun.h"
#include "level/LevelTable.h"

/// Plays one playtest run headless in an engine of its own: a fresh in-memory store holding the
/// level, the vehicle and story mode, the gameplay scene opened directly, the objective's OK
/// tapped and the run's driver at the wheel until the complete or failed panel shows.
class PlaytestSession {
 public:
  static constexpr double kFrame = 1.0 / 60.0;  // seconds, as the bot's headless runs

  /// Plays `run` and returns it with its outcome filled in; a level that never ends comes back
  /// with `ended` false and an error line in the log.
  static PlaytestRun play(PlaytestRun run);
  /// Plays `run` like play() on `layout`, a level of no table (the editor's Check), which the
  /// gameplay scene plays as the PlayedLevel.
  static PlaytestRun playOwn(PlaytestRun run, const LevelLayout& layout);

 private:
  static PlaytestRun playLayout(PlaytestRun run, const LevelLayout& layout, bool own);
};
