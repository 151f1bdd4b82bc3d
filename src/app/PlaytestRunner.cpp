/*
 * Reads gathered runs from files or plays a plan of them, then prints them as lines or judges
 * them. Sharded play leaves the judging to a later report over the gathered lines, as goals are
 * taken over pooled runs; the unsharded and file paths both end in report(), whose result becomes
 * the exit code. Timing and error lines go to errors_, which keeps out_ to the JSON lines in a
 * sharded run.
 */
#include "app/PlaytestRunner.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <ostream>

#include "app/PlaytestReport.h"
#include "app/PlaytestSession.h"
#include "app/PlaytestSuggestion.h"
#include "level/LevelTable.h"

PlaytestPlan PlaytestRunner::planOf(const RunOptions& options) {
  PlaytestPlan plan;
  const int total = static_cast<int>(levelTable().size());
  // An explicit level count wins over the smoke default of 3, which wins over the whole table.
  // Options count levels from 1 and the plan from 0: with 10 levels in the table, a count of 12 is
  // cut to 10 and becomes index 9.
  const int last = options.levels > 0 ? options.levels : options.smoke ? 3 : total;
  plan.firstLevel = std::min(options.firstLevel, total) - 1;
  plan.lastLevel = std::min(last, total) - 1;
  plan.seeds = options.seeds > 0 ? options.seeds : options.smoke ? 1 : 4;
  plan.driver = options.driver == "all" ? std::nullopt : DriverProfile::parse(options.driver);
  plan.shard = options.shard;
  plan.shards = options.shards;
  return plan;
}

int PlaytestRunner::run() {
  std::vector<PlaytestRun> runs;
  if (!options_.playtestReport.empty()) {
    for (const std::string& file : options_.playtestReport) {
      std::ifstream in(file);
      if (!in) {
        errors_ << "curbside: cannot read the playtest runs '" << file << "'\n";
        return 2;
      }
      std::string line, error;
      // Blank lines are skipped but still counted, so the number in an error matches the file.
      for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        auto parsed = PlaytestRun::fromJsonLine(line, error);
        if (!parsed) {
          errors_ << "curbside: " << file << " line " << number << ": " << error << '\n';
          return 2;
        }
        runs.push_back(*parsed);
      }
    }
    return report(runs);
  }
  // Levels that are not there can't be played: a broken index has none, --levels may ask past them.
  const int total = static_cast<int>(levelTable().size());
  if (total == 0 || options_.firstLevel > total) {
    errors_ << "curbside: --playtest has no level " << (total == 0 ? 1 : options_.firstLevel) << " to play ("
            << total << " levels)\n";
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  // shardGiven alone is enough, so a run with a single shard can still print lines instead of a
  // report.
  const bool sharded = options_.shards > 1 || options_.shardGiven;
  for (const PlaytestRun& planned : planOf(options_).runs()) {
    runs.push_back(PlaytestSession::play(planned));
    // endl flushes, so a run's line is out before the next run starts.
    if (sharded) out_ << runs.back().toJsonLine() << std::endl;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  char line[160];
  std::snprintf(line, sizeof line, "playtest: shard %d/%d played %zu runs in %.1f s, %.1f runs a second\n",
                options_.shard, options_.shards, runs.size(), seconds,
                seconds > 0 ? static_cast<double>(runs.size()) / seconds : 0.0);
  errors_ << line;
  return sharded ? 0 : report(runs);
}

int PlaytestRunner::report(const std::vector<PlaytestRun>& runs) const {
  const PlaytestReport report(runs);
  report.printTable(out_);
  if (options_.suggest) {
    out_ << "\nsuggested figures, to review before they go into the level files:\n";
    for (const PlaytestReport::Level& level : report.levels()) {
      // A level without person-like runs or without a completed bot run gives no suggestion and
      // prints nothing.
      if (const auto suggestion = PlaytestSuggestion::of(level)) suggestion->print(out_);
    }
  }
  const std::vector<std::string> missed = report.missedGoals(options_.smoke);
  out_ << '\n';
  for (const std::string& goal : missed) out_ << "missed: " << goal << '\n';
  out_ << "playtest" << (options_.smoke ? " smoke" : "") << ": " << runs.size() << " runs, ";
  if (missed.empty()) {
    out_ << "every goal met" << std::endl;
    return 0;
  }
  out_ << missed.size() << (missed.size() == 1 ? " goal" : " goals") << " missed" << std::endl;
  return 1;
}
