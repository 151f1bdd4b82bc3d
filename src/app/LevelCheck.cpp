/*
 * Judges whether a level is fair and, if so, proposes its times. The cheap clearance test comes
 * first; a level that passes is driven by a set of simulated drivers, whose runs are searched for
 * reasons against it and then summed up in a playtest report. The verdict gathers reasons along
 * the way, and times are filled in only when there are none. The command-line entry wraps this in
 * file reading and line output.
 */
#include "app/LevelCheck.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/PlaytestPlan.h"
#include "app/PlaytestReport.h"
#include "app/PlaytestSession.h"
#include "app/PlaytestSuggestion.h"
#include "level/LevelFile.h"
#include "scenes/CheckpointClearance.h"
#include "scenes/VehicleRoster.h"

namespace {

constexpr std::size_t kMaxLevelText = 64 * 1024;  // far above what a level file holds

// The drives a check makes: the playtest plan of one level without throttle-only, which never
// completes, and with the expert only where a goal reads it (the free vehicle).
std::vector<PlaytestRun> drives() {
  PlaytestPlan plan;
  plan.seeds = LevelCheck::kPersonSeeds;
  std::vector<PlaytestRun> runs = plan.runs();
  std::erase_if(runs, [](const PlaytestRun& run) {
    return run.driver == DriverKind::ThrottleOnly ||
           (run.driver == DriverKind::Expert && run.vehicle != PlaytestReport::kFreeVehicle);
  });
  return runs;
}

// Why the drives say the level is unfair: how far the drivers got, then the bot's failures.
std::vector<std::string> unfairness(const LevelLayout& level, const std::vector<PlaytestRun>& runs) {
  std::vector<std::string> reasons;
  int furthest = 0;
  bool parked = false;
  for (const PlaytestRun& run : runs) {
    furthest = std::max(furthest, run.furthestStep);
    parked = parked || run.parked || run.completed;
  }
  // With 5 checkpoints and a best run of 3, checkpoint 4 is named. The bay is judged only once
  // some driver has passed them all, so one obstacle doesn't give two reasons.
  if (furthest < static_cast<int>(level.checkpoints.size())) {
    reasons.push_back("No driver gets through checkpoint " + std::to_string(furthest + 1));
  } else if (level.parkingZone && !parked) {
    reasons.push_back("No driver gets parked in the bay");
  }
  std::vector<std::string> failed;
  for (const PlaytestRun& run : runs) {
    if (run.driver == DriverKind::Bot && !run.completed) {
      failed.push_back(vehicleRoster()[static_cast<std::size_t>(run.vehicle)].name);
    }
  }
  // Comparing the counts relies on the plan giving the bot one run per vehicle.
  if (failed.size() == vehicleRoster().size()) {
    reasons.push_back("The bot can't finish it");
  } else if (!failed.empty()) {
    std::string names;
    for (const std::string& name : failed) names += (names.empty() ? "" : ", ") + name;
    reasons.push_back("The bot can't finish it with the " + names);
  }
  return reasons;
}

}  // namespace

CheckVerdict LevelCheck::run(const LevelLayout& level, const std::function<void(double)>& progress) {
  CheckVerdict verdict;
  verdict.reasons = CheckpointClearance::blocked(level);
  // A blocked checkpoint settles the verdict without a single drive, so progress isn't called at
  // all.
  if (!verdict.fair()) return verdict;
  std::vector<PlaytestRun> runs = drives();
  for (std::size_t i = 0; i < runs.size(); ++i) {
    runs[i] = PlaytestSession::playOwn(runs[i], level);
    // Counts the drive just finished, so 3 of 12 reports 0.25 and the last one exactly 1. The
    // callback must not be empty, or the call throws.
    progress(static_cast<double>(i + 1) / static_cast<double>(runs.size()));
  }
  verdict.runs = static_cast<int>(runs.size());
  verdict.reasons = unfairness(level, runs);
  const PlaytestReport report(runs);
  const std::optional<PlaytestSuggestion> suggestion =
      report.levels().empty() ? std::nullopt : PlaytestSuggestion::of(report.levels().front());
  if (!verdict.fair()) return verdict;
  // A three-star time of zero or less is taken to mean no clean finish, so no times are proposed.
  if (!suggestion || suggestion->threeStars <= 0.0) {
    verdict.reasons.push_back("No driver finishes it without a scratch");
    return verdict;
  }
  verdict.time = static_cast<float>(suggestion->time);
  verdict.twoStars = static_cast<float>(suggestion->twoStars);
  verdict.threeStars = static_cast<float>(suggestion->threeStars);
  verdict.note = suggestion->note;
  return verdict;
}

int LevelCheck::main(const std::string& file, std::ostream& out) {
  std::ifstream in(file, std::ios::binary);
  std::string text;
  if (in.is_open()) text.assign(std::istreambuf_iterator<char>(in), {});
  std::string error;
  std::optional<LevelLayout> level;
  if (!in.is_open()) {
    error = "the level file '" + file + "' can't be read";
  } else if (text.size() > kMaxLevelText) {
    error = "the level file is larger than a level can be";
  } else {
    level = LevelFile::parse(text, "the level", error);
  }
  if (!level) {
    CheckVerdict unreadable;
    unreadable.reasons.push_back("The level can't be read: " + error);
    out << unreadable.toJsonLine() << std::endl;
    // Still 0: the verdict line carries the failure, not the exit code.
    return 0;
  }
  // Each line is flushed as it is written, so a reader on a pipe can follow the progress while
  // drives are running.
  const CheckVerdict verdict = run(*level, [&out](double share) { out << CheckVerdict::progressLine(share) << std::endl; });
  out << verdict.toJsonLine() << std::endl;
  return 0;
}
