#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Reads a content file whole, treating it as untrusted: what is there is checked before a byte
/// is read, and a file that can't be had gives a reason saying what it is instead.
class AssetFile {
 public:
  /// Returns the bytes of `file`, at most `maxBytes` of them; nullopt with `error` set to a short
  /// reason ("is missing", "is a folder, not a file", "can't be opened: Permission denied",
  /// "is larger than 16 MiB"...) that a caller puts after the file's name.
  static std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& file, std::size_t maxBytes,
                                                       std::string& error);
};

}  // namespace engine
