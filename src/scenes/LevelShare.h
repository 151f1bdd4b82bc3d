#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/LevelTable.h"

/// A level as a share code (ShareCode over its level file text) and back, and the code a link
/// "…/#level=CODE" carries.
class LevelShare {
 public:
  /// Returns the share code of `layout`; empty when its file is too large to pack.
  static std::string code(const LevelLayout& layout);
  /// Returns the level `code` holds, named "Shared level" in errors. A code from outside may be
  /// anything: on a fault sets `message` to one line, "This code can't be opened: <why>" (ShareCode's
  /// reason, or the level file's error line) and returns nullopt.
  static std::optional<LevelLayout> open(std::string_view code, std::string& message);
  /// Returns the code in `link`'s "level=" fragment (a whole address or just "#level=CODE");
  /// nullopt when it has none.
  static std::optional<std::string> codeInLink(std::string_view link);
};
