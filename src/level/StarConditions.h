#pragma once

#include <string>

#include "level/StarTimes.h"

/// The words the screens use for what each star beyond the first asks, and for how a run stood
/// against it.
class StarConditions {
 public:
  /// Returns what `stars` (2 or 3) asks: "within 22.0 s, at most 2 scratches",
  /// "within 16.5 s, no scratches".
  static std::string requirement(const StarTimes& times, int stars);
  /// Returns how a completed run of `seconds` with `scratches` stood against `stars` (2 or 3):
  /// "met: " and the requirement, or "missed: " and what fell short, "24.3 s, needed 22.0 s",
  /// "2 scratches" (for three stars), "3 scratches, at most 2" (for two), joined by "; ".
  static std::string outcome(const StarTimes& times, int stars, float seconds, int scratches);
  /// Returns "1 scratch", "no scratches" or "N scratches".
  static std::string scratchCount(int scratches);
};
