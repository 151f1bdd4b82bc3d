#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scenes/LevelTable.h"

/// The levels the player makes, kept in the store: "MyLevelIds" lists their ids oldest first
/// ("1,4,7"), "MyLevel<id>" holds each one's level file text and "MyLevelNextId" the next id, so
/// an id is never reused. Their runs are kept in LevelRecords under record(id), beyond any level
/// table's numbers, so they count towards no star total; playing one pays and unlocks nothing.
class MyLevels {
 public:
  static constexpr int kMaxLevels = 10;  // one page of cards
  static constexpr int kFirstRecord = 100000;  // LevelIndex allows 200 levels

  /// Returns the ids of the player's levels, oldest first.
  static std::vector<int> ids();
  /// Keeps `layout` as a new level; returns its id, or nullopt with `error` set when there are
  /// kMaxLevels already or the store could not save it.
  static std::optional<int> add(const LevelLayout& layout, std::string& error);
  /// Replaces level `id` with `layout`; returns whether the store saved it.
  static bool save(int id, const LevelLayout& layout);
  /// Forgets level `id` (its records stay, under a number no other level takes).
  static void remove(int id);
  /// Returns level `id` read from its text, named "My level <id>" in errors; nullopt with `error`
  /// set when there is none or it can't be read.
  static std::optional<LevelLayout> load(int id, std::string& error);
  /// Returns the level number level `id`'s stars, best time and ghost are kept under.
  static int record(int id) { return kFirstRecord + id; }
  /// Makes level `id` the one the next gameplay scene plays (PlayedLevel); returns false with
  /// `error` set when it can't be read.
  static bool play(int id, std::string& error);
};
