#pragma once

#include <optional>
#include <string>

/// Each level's best run in the store: the run with the most stars and, of those, the least
/// time. Its time ("BestTime" + level, milliseconds), stars ("BestStars" + level) and scratches
/// ("BestScratches" + level) are kept together; a run that isn't better changes none of them.
class LevelRecords {
 public:
  /// Returns the best run's time of `level` in seconds; nullopt before its first completion.
  static std::optional<float> bestTime(int level);
  /// Returns the best run's stars of `level`, the most it has earned; 0 before its first completion.
  static int bestStars(int level);
  /// Returns the best run's scratches of `level`; nullopt when none is stored (before the first
  /// completion, or a record kept from before scratches counted).
  static std::optional<int> bestScratches(int level);
  /// Returns the best stars of levels 0 … levelCount − 1 added up.
  static int totalStars(int levelCount);
  /// Keeps a completed run of `level` when it beats the stored best (more stars, or as many in
  /// less time, or the first), all three values in one commit; writes nothing otherwise. Returns
  /// whether it became the best, which it stays for the run even while the store can't save it.
  static bool record(int level, float seconds, int stars, int scratches);
  /// Returns `prefix` followed by `level` in decimal, the per-level key form.
  static std::string key(const char* prefix, int level);
};
