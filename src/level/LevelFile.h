#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "level/LevelTable.h"

/// Reads one level file (the format is in docs/levels.md) into a LevelLayout, checking every
/// field. The first field that is missing, of the wrong type, out of range or unknown gives one
/// error text naming the file and the field's path:
/// "assets/levels/level03.json: props[4].count: must be 1 to 100".
class LevelFile {
 public:
  /// Returns the level `text` describes, its `file` set to `file` (the name errors give); on an
  /// error sets `error` and returns nullopt.
  static std::optional<LevelLayout> parse(std::string_view text, const std::string& file, std::string& error);
  /// Returns the level in the file at `path` like parse(); a missing or unreadable file is an
  /// error too.
  static std::optional<LevelLayout> read(const std::filesystem::path& path, const std::string& file,
                                         std::string& error);
  /// Returns the level the JSON document `doc` describes, like parse().
  static std::optional<LevelLayout> fromJson(const nlohmann::json& doc, const std::string& file, std::string& error);
};
