#pragma once

#include <iosfwd>
#include <vector>

#include "app/PlaytestPlan.h"
#include "app/PlaytestRun.h"
#include "app/RunOptions.h"

/// The playtest tool (docs/playtest.md): `--playtest` plays its plan headless; with `--shard`
/// it prints one JSON line per run for scripts/playtest to gather, without it it reports at
/// once. `--playtest-report FILES` reports on gathered lines. A report is the table, the
/// suggestions with `--suggest`, one line per missed goal and a verdict.
class PlaytestRunner {
 public:
  /// Prepares a run of `options` answering on `out`, with error lines on `errors`.
  PlaytestRunner(RunOptions options, std::ostream& out, std::ostream& errors)
      : options_(std::move(options)), out_(out), errors_(errors) {}

  /// Plays or reports; returns the exit code: 0 when every goal judged is met, 1 when one is
  /// missed, 2 when a file of runs can't be read.
  int run();
  /// Returns the runs `options` asks for.
  static PlaytestPlan planOf(const RunOptions& options);

 private:
  // Reports on `runs`; returns the exit code.
  int report(const std::vector<PlaytestRun>& runs) const;

  RunOptions options_;
  std::ostream& out_;
  std::ostream& errors_;
};
