#pragma once

#include <optional>
#include <string>

/// Each level's best run in the store: its time ("BestTime" + level, milliseconds) and its stars
/// ("BestStars" + level). A worse run never lowers either.
class LevelRecords {
 public:
  /// What a run changed in the records.
  struct Improvement {
    bool time = false;   // the fastest run so far (also the first)
    bool stars = false;  // more stars than before (also the first)
  };

  /// Returns the best time of `level` in seconds; nullopt before its first completion.
  static std::optional<float> bestTime(int level);
  /// Returns the most stars `level` has earned; 0 before its first completion.
  static int bestStars(int level);
  /// Returns the best stars of levels 0 … levelCount − 1 added up.
  static int totalStars(int levelCount);
  /// Keeps a completed run of `level` where it beats the stored best; writes nothing else.
  static Improvement record(int level, float seconds, int stars);
  /// Returns `prefix` followed by `level` in decimal, the per-level key form.
  static std::string key(const char* prefix, int level);
};
