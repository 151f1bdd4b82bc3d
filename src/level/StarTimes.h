#pragma once

/// Finishing times that earn more than one star, in seconds from the objective's OK; a
/// completed level earns one star whatever its time.
struct StarTimes {
  float twoStars = 0.0f;
  float threeStars = 0.0f;  // below the bot's own time: three stars take a clearly better drive
};

/// Returns the stars (1 to 3) a level completed `secondsUsed` after its objective's OK earns.
inline int starsEarned(const StarTimes& stars, float secondsUsed) {
  if (secondsUsed <= stars.threeStars) return 3;
  return secondsUsed <= stars.twoStars ? 2 : 1;
}
