#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelTable.h"

/// The levels the player makes, kept in the store: "MyLevelIds" lists their ids oldest first
/// ("1,4,7"), "MyLevel<id>" holds each one's level file text, "MyLevelChecked<id>" 1 once the
/// text as it stands passed Check, and "MyLevelNextId" the next id, so an id is never reused. Their runs are kept in LevelRecords under record(id), beyond any level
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
  /// Replaces level `id` with `layout`, which has not passed Check yet; returns whether the store
  /// saved it.
  static bool save(int id, const LevelLayout& layout);
  /// Forgets level `id` (its records stay, under a number no other level takes).
  static void remove(int id);
  /// Returns level `id` read from its text, named "My level <id>" in errors; nullopt with `error`
  /// set when there is none or it can't be read.
  static std::optional<LevelLayout> load(int id, std::string& error);
  /// Notes that level `id` as it stands passed Check.
  static void markChecked(int id);
  /// Returns whether level `id` as it stands passed Check.
  static bool checked(int id);
  /// Returns level `id`'s share code; nullopt with `error` set when it hasn't passed Check or
  /// can't be read.
  static std::optional<std::string> shareCode(int id, std::string& error);
  /// Keeps the level a share code holds as a new level (or finds it kept already); returns its
  /// id, or nullopt with one line in `message` (LevelShare::open's, or add's) and nothing else
  /// changed.
  static std::optional<int> import(std::string_view code, std::string& message);
  /// Returns the level number level `id`'s stars, best time and ghost are kept under.
  static int record(int id) { return kFirstRecord + id; }
  /// Makes level `id` the one the next gameplay scene plays (PlayedLevel); returns false with
  /// `error` set when it can't be read.
  static bool play(int id, std::string& error);
};
