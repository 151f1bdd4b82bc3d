#pragma once

#include <memory>
#include <optional>
#include <string>

#include "scenes/CheckVerdict.h"

/// Runs the editor's Check away from the running game: the playtest drivers need an engine of
/// their own, and a second one in this process would reset the game's run statics. The app
/// installs one (the desktop game a worker process); without one the editor says where Check
/// runs.
class LevelChecker {
 public:
  /// How a check stands.
  struct State {
    bool running = false;
    double progress = 0.0;               // share done, 0 … 1
    std::optional<CheckVerdict> verdict;  // once it finished
    std::string error;                    // why it stopped without a verdict; empty otherwise

    /// Takes one line of the worker's output: its progress, or its verdict (progress 1). Returns
    /// whether the check has ended, with `why` set when the line was neither.
    bool take(const std::string& line, std::string& why);
  };

  virtual ~LevelChecker() = default;
  /// Starts checking the level file text `levelText`, stopping a check still running; returns
  /// false with `error` set when the worker can't start.
  virtual bool start(const std::string& levelText, std::string& error) = 0;
  /// Reads what the worker said since the last call and returns how the check stands.
  virtual State poll() = 0;
  /// Stops a running check; its State keeps no verdict.
  virtual void cancel() = 0;

  /// Makes `checker` the run's (null: none). The run's end removes it.
  static void install(std::shared_ptr<LevelChecker> checker);
  /// Returns the run's checker; null when none is installed.
  static LevelChecker* installed();
};
