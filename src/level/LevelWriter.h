#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "level/LevelTable.h"

/// Writes a LevelLayout as a level file (docs/levels.md), the inverse of LevelFile: reading what
/// it writes gives the same layout again, every number to the last bit. Props are written one
/// entry each (a row read from a file comes back as its props); fields at their defaults and
/// empty lists are left out.
class LevelWriter {
 public:
  /// Returns the level file document for `layout` (its `file` and `available` are not written).
  static nlohmann::json toJson(const LevelLayout& layout);
  /// Returns the level file text for `layout`: compact JSON, one line.
  static std::string text(const LevelLayout& layout);
};
