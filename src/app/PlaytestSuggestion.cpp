/*
 * Works out star times and a countdown from a level's measured runs, then scores the person-like
 * runs against them. The figures build on each other: three stars come from clean runs and the
 * expert, two stars are kept above that, and the countdown comes from the bots' times and is kept
 * above two stars. Changing that order would let a later figure undercut an earlier one. Goals
 * that the figures can't reach are described in the note, and the suggestion is still returned.
 */
#include "app/PlaytestSuggestion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

#include "app/PlaytestStatistics.h"

namespace {

// Rounds up to a tenth, so the run behind the time still fits in it: 41.23 gives 41.3. The small
// offset keeps a time that is already a tenth from moving up when its product lands a hair above a
// whole number.
double upToTenth(double seconds) { return std::ceil(seconds * 10.0 - 1e-6) / 10.0; }

std::vector<double> personTimes(const PlaytestReport::Level& level, int maxScratches) {
  std::vector<double> times;
  for (const PlaytestRun& run : level.person) {
    if (run.completed && run.scratches <= maxScratches) times.push_back(run.seconds);
  }
  return times;
}

// Divides by the count of all person-like runs, not of times, so failed and too scratched runs
// count against the share: 10 times within the limit out of 50 runs is 0.2.
double shareWithin(const std::vector<double>& times, double limit, std::size_t runs) {
  const auto within = std::count_if(times.begin(), times.end(), [limit](double t) { return t <= limit; });
  return runs ? static_cast<double>(within) / static_cast<double>(runs) : 0.0;
}

}  // namespace

std::optional<PlaytestSuggestion> PlaytestSuggestion::of(const PlaytestReport::Level& level) {
  const std::vector<double> clean = personTimes(level, 0);
  const std::vector<double> fewScratches = personTimes(level, 2);
  std::vector<double> bot;
  for (const auto& [vehicle, run] : level.bot) {
    if (run.completed) bot.push_back(run.seconds);
  }
  if (level.person.empty() || bot.empty()) return std::nullopt;
  const std::size_t runs = level.person.size();
  PlaytestSuggestion s;
  s.level = level.level;

  // Three stars for the fastest fifth of all runs, among the clean ones, and always for the expert.
  const auto rank = [runs](double share) { return static_cast<std::size_t>(std::ceil(share * static_cast<double>(runs))); };
  // The rank counts all runs but picks among the clean ones: 24 runs give ceil(4.8) = 5, the 5th
  // fastest clean time, or the slowest clean one when there are fewer than 5.
  s.threeStars = clean.empty() ? 0.0 : upToTenth(PlaytestStatistics::kthSmallest(clean, rank(kThreeStarShare)));
  if (const auto expert = level.expert.find(PlaytestReport::kFreeVehicle); expert != level.expert.end() && expert->second.completed) {
    s.threeStars = std::max(s.threeStars, upToTenth(expert->second.seconds + 0.2));
  }
  s.twoStars = fewScratches.empty() ? s.threeStars
                                    : upToTenth(PlaytestStatistics::kthSmallest(fewScratches, rank(kTwoStarShare)));
  s.twoStars = std::max(s.twoStars, s.threeStars + 0.5);

  // The countdown leaves every vehicle's bot 20-50% of it, aiming at 35% on average.
  const double slowest = *std::max_element(bot.begin(), bot.end());
  const double fastest = *std::min_element(bot.begin(), bot.end());
  double mean = 0.0;
  for (double t : bot) mean += t;
  mean /= static_cast<double>(bot.size());
  // The bounds are rounded inwards to half seconds. Bots at 40 s and 30 s give 40 / 0.8 = 50 and
  // 30 / 0.5 = 60; their mean of 35 s aims at 35 / 0.65 = 53.8, rounded to 54.
  const double lowest = std::ceil(slowest / (1.0 - PlaytestReport::kBotTimeLeftLow) * 2.0) / 2.0;  // half seconds
  const double highest = std::floor(fastest / (1.0 - PlaytestReport::kBotTimeLeftHigh) * 2.0) / 2.0;
  const double aim = std::round(mean / (1.0 - kBotTimeLeft) * 2.0) / 2.0;
  // clamp needs lowest <= highest. Bots at 40 s and 20 s give bounds of 50 and 40, so the aim is
  // used as it is and the note says why.
  s.time = lowest <= highest ? std::clamp(aim, lowest, highest) : aim;
  if (lowest > highest) s.note = "the vehicles' bot times differ too much for one countdown to leave each 20-50%";
  s.time = std::max(s.time, s.twoStars + 1.0);

  s.threeStarShare = shareWithin(clean, s.threeStars, runs);
  s.twoStarShare = shareWithin(fewScratches, s.twoStars, runs);
  // The huge scratch limit lets completed runs in whatever their scratches.
  s.completion = shareWithin(personTimes(level, 1 << 30), s.time, runs);
  if (s.threeStarShare > PlaytestReport::kThreeStarsHigh) s.note += std::string(s.note.empty() ? "" : "; ") + "the expert's time puts 3 stars above 40%";
  if (s.completion < PlaytestReport::completionFloor(level.level)) {
    s.note += std::string(s.note.empty() ? "" : "; ") + "too few person-like runs complete: the layout needs easing";
  }
  return s;
}

void PlaytestSuggestion::print(std::ostream& out) const {
  char line[320];
  std::snprintf(line, sizeof line,
                "level %d: \"time\": %g, \"stars\": {\"two\": %g, \"three\": %g}   person-like: 3* %d%%, 2+* %d%%, "
                "done %d%%",
                level + 1, time, twoStars, threeStars, static_cast<int>(threeStarShare * 100 + 0.5),
                static_cast<int>(twoStarShare * 100 + 0.5), static_cast<int>(completion * 100 + 0.5));
  out << line << (note.empty() ? "" : "; " + note) << '\n';
}
