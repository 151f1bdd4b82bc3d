#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// Reads the JSON files of the levels folder without letting an exception out: a file that is
/// missing, too large or not JSON gives one error text "<file>: <what>" instead of a document.
class JsonTextFile {
 public:
  /// Largest file read, in bytes: hand-written levels are a few kilobytes.
  static constexpr std::size_t kMaxBytes = 1 << 20;

  /// Parses `text` (from `file`, the name errors give); on failure sets `error` and returns nullopt.
  static std::optional<nlohmann::json> parse(std::string_view text, const std::string& file,
                                             std::string& error);
  /// Reads and parses the file at `path`, named `file` in errors, like parse().
  static std::optional<nlohmann::json> read(const std::filesystem::path& path, const std::string& file,
                                            std::string& error);
};
