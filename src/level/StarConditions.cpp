/*
 * Builds the phrases for star conditions from the limits in StarTimes. An outcome is decided by
 * the same meets() that awards the stars, so the words agree with the rating.
 */
#include "level/StarConditions.h"

#include <cstdio>

namespace {

std::string seconds(float value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f s", decimals, static_cast<double>(value));
  return text;
}

}  // namespace

std::string StarConditions::scratchCount(int scratches) {
  if (scratches == 0) return "no scratches";
  return std::to_string(scratches) + (scratches == 1 ? " scratch" : " scratches");
}

std::string StarConditions::requirement(const StarTimes& times, int stars) {
  const int allowed = StarTimes::scratchesFor(stars);
  // Zero is worded apart, since "at most no scratches" would read wrongly.
  return "within " + seconds(times.secondsFor(stars), 1) + ", " +
         (allowed == 0 ? "no scratches" : "at most " + scratchCount(allowed));
}

std::string StarConditions::outcome(const StarTimes& times, int stars, float secondsUsed, int scratches) {
  if (meets(times, stars, secondsUsed, scratches)) return "met: " + requirement(times, stars);
  std::string shortfall;
  const float needed = times.secondsFor(stars);
  // The run missed at least one limit here, so at least one of the two parts below adds text.
  if (secondsUsed > needed) {
    // A tenth would show 22.04 s as the 22.0 s it missed.
    const int decimals = seconds(secondsUsed, 1) == seconds(needed, 1) ? 2 : 1;
    // Both times get the same decimals: 22.04 against 22 reads "22.04 s, needed 22.00 s".
    shortfall = seconds(secondsUsed, decimals) + ", needed " + seconds(needed, decimals);
  }
  const int allowed = StarTimes::scratchesFor(stars);
  if (scratches > allowed) {
    if (!shortfall.empty()) shortfall += "; ";
    shortfall += scratchCount(scratches);
    if (allowed > 0) shortfall += ", at most " + std::to_string(allowed);
  }
  return "missed: " + shortfall;
}
