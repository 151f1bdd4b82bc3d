#pragma once

#include <optional>

#include "level/LevelTable.h"

/// The level the next gameplay scene plays when it is not one of the level table's: one of My
/// levels, a shared one or the editor's test drive. While one is set the gameplay scene builds it
/// alone and keeps its runs under its own record number; the main menu and the level selection
/// clear it, so the shipped levels play as ever.
class PlayedLevel {
 public:
  struct Own {
    LevelLayout layout;
    int record = 0;  // the level number its stars, times and ghost are kept under
  };

  /// Makes `layout` the level the gameplay scene plays next, recorded as `record`.
  static void set(LevelLayout layout, int record);
  /// Goes back to the level table's stored level, and the pause and result screens' way home to
  /// the main menu.
  static void clear();
  /// Returns the level set; null when the level table's level plays.
  static const Own* own();
};
