/*
 * Groups the runs by level once, then judges or prints them from that grouping. Person-like runs
 * are pooled in a list and read as shares, while the other drivers keep one run per vehicle and
 * are read singly. missedGoals gives one sentence per missed goal, and an empty list when none is
 * missed; printTable writes a row for each level whether or not it meets its goals.
 */
#include "app/PlaytestReport.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "app/PlaytestStatistics.h"
#include "scenes/VehicleRoster.h"

namespace {

std::string percent(double share) { return std::to_string(static_cast<int>(share * 100.0 + 0.5)) + "%"; }

// "5-40%".
std::string range(double low, double high) {
  return std::to_string(static_cast<int>(low * 100.0 + 0.5)) + "-" + percent(high);
}

// Runs count levels from 0 and the text counts from 1, so index 0 reads "level 1".
std::string levelName(int level) { return "level " + std::to_string(level + 1); }

std::string vehicleName(int vehicle) {
  const auto& roster = vehicleRoster();
  return vehicle >= 0 && vehicle < static_cast<int>(roster.size()) ? roster[static_cast<std::size_t>(vehicle)].name
                                                                    : "vehicle " + std::to_string(vehicle);
}

// A run of 45 s under a limit of 60 s leaves 0.25. The result is negative when the run took longer
// than its limit, and 0 when it has none.
double timeLeft(const PlaytestRun& run) { return run.limit > 0 ? 1.0 - run.seconds / run.limit : 0.0; }

}  // namespace

// With no person-like runs starShare gives 0 and this gives 1, so callers first check that person
// is not empty.
double PlaytestReport::Level::completion() const { return 1.0 - starShare(0); }

double PlaytestReport::Level::starShare(int stars) const {
  if (person.empty()) return 0.0;
  const auto count = std::count_if(person.begin(), person.end(), [stars](const PlaytestRun& r) {
    // A completed run counts as at least one star and an uncompleted one as none, whatever its
    // stars field says. That makes the share of 0 stars exactly the share of failures, which
    // completion relies on.
    return (r.completed ? std::max(r.stars, 1) : 0) == stars;
  });
  return static_cast<double>(count) / static_cast<double>(person.size());
}

double PlaytestReport::Level::starsOrBetter(int stars) const {
  double share = 0.0;
  // Shares of 0.3 for two stars and 0.2 for three make 0.5 for two or better.
  for (int s = stars; s <= 3; ++s) share += starShare(s);
  return share;
}

PlaytestReport::PlaytestReport(const std::vector<PlaytestRun>& runs) {
  // The map sorts the levels by index whatever order the runs arrive in; missedGoals needs that
  // order to compare neighbours.
  std::map<int, Level> byLevel;
  for (const PlaytestRun& run : runs) {
    Level& level = byLevel[run.level];
    level.level = run.level;
    if (!run.ended) ++level.unended;
    switch (run.driver) {
      case DriverKind::Person: level.person.push_back(run); break;
      // A later run with the same level and vehicle replaces the earlier one, here and for the two
      // drivers below.
      case DriverKind::Expert: level.expert[run.vehicle] = run; break;
      case DriverKind::Bot: level.bot[run.vehicle] = run; break;
      case DriverKind::ThrottleOnly: level.throttle[run.vehicle] = run; break;
    }
  }
  for (auto& [index, level] : byLevel) levels_.push_back(std::move(level));
}

std::vector<std::string> PlaytestReport::missedGoals(bool smoke) const {
  std::vector<std::string> missed;
  auto miss = [&missed](const Level& level, const std::string& why) {
    missed.push_back(levelName(level.level) + ": " + why);
  };
  const Level* before = nullptr;
  for (const Level& level : levels_) {
    if (level.unended > 0) miss(level, std::to_string(level.unended) + " runs never ended");
    for (const auto& [vehicle, run] : level.throttle) {
      if (run.completed) miss(level, "throttle-only completes it with the " + vehicleName(vehicle));
    }
    // A smoke check only asks that the expert and the bot finish. The goals on shares, stars and
    // time left are skipped, but the two checks above still apply.
    if (smoke) {
      for (const auto* drivers : {&level.expert, &level.bot}) {
        for (const auto& [vehicle, run] : *drivers) {
          if (!run.completed) {
            miss(level, std::string(DriverProfile::name(run.driver)) + " fails it with the " + vehicleName(vehicle));
          }
        }
      }
      continue;
    }
    if (!level.person.empty()) {
      const double done = level.completion();
      const double floor = completionFloor(level.level);
      // The unrounded shares are compared, so a miss by less than a point can print the same
      // percentage twice.
      if (done < floor) miss(level, "person-like completion " + percent(done) + " is below " + percent(floor));
      // Only the level directly before counts, and only if it has person-like runs: when index 3
      // was not played, index 4 is not held against index 2. The 20 in the message is written out
      // and has to change together with kMaxCompletionDrop.
      if (before && !before->person.empty() && before->level == level.level - 1 &&
          done < before->completion() - kMaxCompletionDrop) {
        miss(level, "person-like completion " + percent(done) + " is more than 20 points below " +
                        levelName(before->level) + "'s " + percent(before->completion()));
      }
      const double three = level.starShare(3);
      // The band is closed on both sides: too many three-star runs miss the goal just as too few
      // do.
      if (three < kThreeStarsLow || three > kThreeStarsHigh) {
        miss(level, "3 stars in " + percent(three) + " of person-like runs, not " + range(kThreeStarsLow, kThreeStarsHigh));
      }
      const double two = level.starsOrBetter(2);
      if (two < kTwoStarsLow) {
        miss(level, "2 stars or better in " + percent(two) + " of person-like runs, below " + percent(kTwoStarsLow));
      }
    }
    // Only the free vehicle has to earn full stars from the expert. If the expert has no run with
    // it, the goal is passed over rather than missed.
    if (const auto free = level.expert.find(PlaytestReport::kFreeVehicle); free != level.expert.end() && free->second.stars < 3) {
      miss(level, "the expert earns " + std::to_string(free->second.stars) + " stars with the " +
                      vehicleName(PlaytestReport::kFreeVehicle) + ", not 3");
    }
    // Time left is judged only for completed runs, so a failed run gives one message, not two.
    for (const auto& [vehicle, run] : level.bot) {
      if (!run.completed) {
        miss(level, "the bot fails it with the " + vehicleName(vehicle));
      } else if (timeLeft(run) < kBotTimeLeftLow || timeLeft(run) > kBotTimeLeftHigh) {
        miss(level, "the bot keeps " + percent(timeLeft(run)) + " of the time with the " + vehicleName(vehicle) +
                        ", not " + range(kBotTimeLeftLow, kBotTimeLeftHigh));
      }
    }
    before = &level;
  }
  return missed;
}

void PlaytestReport::printTable(std::ostream& out) const {
  // The buffer is reused for each row. snprintf cuts a longer row to fit, which would also drop
  // its line break.
  char line[512];
  std::snprintf(line, sizeof line, "%-9s| %-42s| %-28s| %-47s| %s\n", "",
                "person-like, four vehicles pooled", "expert", "bot: seconds (time left)", "throttle-only");
  out << line;
  // The widths here must match those of the row format below, or the columns drift apart. The four
  // vehicle names likewise pair with the four bot cells.
  std::snprintf(line, sizeof line, "%-9s| %5s %5s %4s %4s %4s %4s %6s %4s | %6s %2s %4s %-10s| %-11s %-11s %-11s %-11s| %s\n",
                "level", "runs", "done", "0*", "1*", "2*", "3*", "time", "scr", "time", "*", "scr", "others",
                vehicleName(0).c_str(), vehicleName(1).c_str(), vehicleName(2).c_str(), vehicleName(3).c_str(),
                "completed");
  out << line;
  for (const Level& level : levels_) {
    std::vector<double> times, scratches;
    for (const PlaytestRun& run : level.person) {
      // Failed runs stay out of both medians, since their times and scratches do not describe a
      // finished drive.
      if (!run.completed) continue;
      times.push_back(run.seconds);
      scratches.push_back(run.scratches);
    }
    std::string expertTime = "-", expertStars = "-", expertScratches = "-", others;
    for (const auto& [vehicle, run] : level.expert) {
      // The free vehicle fills the expert's own columns. The stars of the others are joined in
      // vehicle order, such as "3/2/3".
      if (vehicle == PlaytestReport::kFreeVehicle) {
        char t[16];
        std::snprintf(t, sizeof t, "%.1f", run.seconds);
        expertTime = run.completed ? t : "fail";
        expertStars = std::to_string(run.stars);
        expertScratches = std::to_string(run.scratches);
      } else {
        others += (others.empty() ? "" : "/") + std::to_string(run.stars);
      }
    }
    std::string bots[4] = {"-", "-", "-", "-"};
    for (const auto& [vehicle, run] : level.bot) {
      // The table has four bot columns, so a run with a vehicle outside 0 to 3 is not printed;
      // missedGoals still judges it.
      if (vehicle < 0 || vehicle > 3) continue;
      char b[24];
      std::snprintf(b, sizeof b, "%.1f (%s)", run.seconds, percent(timeLeft(run)).c_str());
      bots[vehicle] = run.completed ? b : "fail";
    }
    int throttleDone = 0;
    // Each completed run adds 1, so two finishes with four vehicles read "2 of 4".
    for (const auto& [vehicle, run] : level.throttle) throttleDone += run.completed;
    const std::string throttle =
        level.throttle.empty() ? "-" : std::to_string(throttleDone) + " of " + std::to_string(level.throttle.size());
    char median[16] = "-", medianScratches[16] = "-";
    // Both cells keep their dash when no person-like run was completed, and the median is never
    // asked of an empty list.
    if (!times.empty()) {
      std::snprintf(median, sizeof median, "%.1f", PlaytestStatistics::median(times));
      std::snprintf(medianScratches, sizeof medianScratches, "%g", PlaytestStatistics::median(scratches));
    }
    const bool person = !level.person.empty();
    // The temporary strings behind c_str() live until this whole call ends, so their pointers stay
    // valid while the row is formatted.
    std::snprintf(line, sizeof line,
                  "%-9s| %5zu %5s %4s %4s %4s %4s %6s %4s | %6s %2s %4s %-10s| %-11s %-11s %-11s %-11s| %s\n",
                  std::to_string(level.level + 1).c_str(), level.person.size(),
                  person ? percent(level.completion()).c_str() : "-", person ? percent(level.starShare(0)).c_str() : "-",
                  person ? percent(level.starShare(1)).c_str() : "-", person ? percent(level.starShare(2)).c_str() : "-",
                  person ? percent(level.starShare(3)).c_str() : "-", median, medianScratches, expertTime.c_str(),
                  expertStars.c_str(), expertScratches.c_str(), others.empty() ? "-" : others.c_str(), bots[0].c_str(),
                  bots[1].c_str(), bots[2].c_str(), bots[3].c_str(), throttle.c_str());
    out << line;
  }
}
