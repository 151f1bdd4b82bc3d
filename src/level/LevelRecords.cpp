/*
 * Stores each level's best run in the active PrefStore as three integers, under keys made of a
 * prefix and the level number. record() does the writing and ranks runs by stars, then by time;
 * the getters read the same keys back. The time key's presence marks a level as completed, which a
 * star count of 0 alone could not tell.
 */
#include "level/LevelRecords.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/PrefsConstants.h"
#include "platform/store/PrefStore.h"

using Ravelin::PrefsConstants;

std::string LevelRecords::key(const char* prefix, int level) { return prefix + std::to_string(level); }

std::optional<float> LevelRecords::bestTime(int level) {
  auto& store = engine::PrefStore::active();
  const std::string name = key(PrefsConstants::BEST_TIME, level);
  if (!store.hasKey(name)) return std::nullopt;
  return static_cast<float>(store.getInt(name)) / 1000.0f;
}

int LevelRecords::bestStars(int level) {
  return engine::PrefStore::active().getInt(key(PrefsConstants::BEST_STARS, level), 0);
}

int LevelRecords::totalStars(int levelCount) {
  int total = 0;
  for (int level = 0; level < levelCount; ++level) total += bestStars(level);
  return total;
}

std::optional<int> LevelRecords::bestScratches(int level) {
  auto& store = engine::PrefStore::active();
  const std::string name = key(PrefsConstants::BEST_SCRATCHES, level);
  if (!store.hasKey(name)) return std::nullopt;
  return store.getInt(name);
}

bool LevelRecords::record(int level, float seconds, int stars, int scratches) {
  auto& store = engine::PrefStore::active();
  // Whole milliseconds, so the stored time reads back as the time that beat the old one.
  const double ms = std::round(static_cast<double>(seconds) * 1000.0);
  // The range is checked before the cast because converting an out-of-range double to int is
  // undefined. 83.4567 s becomes 83457, a negative time 0.
  const int millis = ms >= INT_MAX ? INT_MAX : static_cast<int>(std::max(0.0, ms));
  const std::string timeKey = key(PrefsConstants::BEST_TIME, level);
  const int bestStarsSoFar = bestStars(level);
  // With 2 stars in 40000 ms stored, 3 stars in 55000 ms wins, while 2 stars in 40000 ms loses
  // because a tie keeps the old run.
  const bool better = !store.hasKey(timeKey) || stars > bestStarsSoFar ||
                      (stars == bestStarsSoFar && millis < store.getInt(timeKey));
  if (!better) return false;
  // One commit: a half-kept record would pair this run's time with the old run's stars.
  const std::string starsKey = key(PrefsConstants::BEST_STARS, level);
  const std::string scratchesKey = key(PrefsConstants::BEST_SCRATCHES, level);
  // The pairs hold views, so the key strings must be named locals that outlive setInts().
  const std::pair<std::string_view, int> best[] = {{timeKey, millis}, {starsKey, stars}, {scratchesKey, scratches}};
  store.setInts(best);
  return true;
}
