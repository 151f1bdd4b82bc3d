#pragma once

/// Finishing times that earn more than one star, in seconds from the objective's OK; a
/// completed level earns one star whatever its time. More stars also ask for a clean drive.
struct StarTimes {
  static constexpr int kTwoStarScratches = 2;    // at most, for two stars
  static constexpr int kThreeStarScratches = 0;  // at most, for three

  float twoStars = 0.0f;
  float threeStars = 0.0f;  // what the fastest fifth of person-like playtest runs reach

  bool operator==(const StarTimes&) const = default;

  /// Returns the finishing time that `stars` (2 or 3) asks for, seconds.
  float secondsFor(int stars) const { return stars >= 3 ? threeStars : twoStars; }
  /// Returns the most scratches `stars` (2 or 3) allows.
  static int scratchesFor(int stars) { return stars >= 3 ? kThreeStarScratches : kTwoStarScratches; }
};

/// Returns whether a run of `secondsUsed` with `scratches` meets what `stars` (2 or 3) asks.
inline bool meets(const StarTimes& times, int stars, float secondsUsed, int scratches) {
  return secondsUsed <= times.secondsFor(stars) && scratches <= StarTimes::scratchesFor(stars);
}

/// Returns the stars (1 to 3) a level completed `secondsUsed` after its objective's OK with
/// `scratches` earns.
inline int starsEarned(const StarTimes& times, float secondsUsed, int scratches) {
  if (meets(times, 3, secondsUsed, scratches)) return 3;
  return meets(times, 2, secondsUsed, scratches) ? 2 : 1;
}
