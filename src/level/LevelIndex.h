#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// The play order of the level files: "index.json" in the levels folder,
/// {"levels": ["level01", "level02", ...]}, each name that of a file "<name>.json" beside it.
class LevelIndex {
 public:
  /// Most levels an index may list.
  static constexpr std::size_t kMaxLevels = 200;

  /// Returns the names the document `doc` lists, in order; on an error sets `error` to one text
  /// naming `file` and the field ("index.json: levels[3]: must be ...") and returns nullopt.
  static std::optional<std::vector<std::string>> fromJson(const nlohmann::json& doc, const std::string& file,
                                                          std::string& error);
  /// Reads the index at `path`, named `file` in errors, like fromJson(); a missing, unreadable or
  /// malformed file is an error too.
  static std::optional<std::vector<std::string>> read(const std::filesystem::path& path, const std::string& file,
                                                      std::string& error);
};
