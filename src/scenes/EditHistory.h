#pragma once

#include <cstddef>
#include <vector>

#include "level/LevelTable.h"

/// The editor's undo and redo: the level as it stood before each edit (a level is a few kilobytes,
/// so whole copies keep every edit exactly undoable). At most kMaxSteps back; a new edit after an
/// undo drops what could be redone.
class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 200;

  /// Notes `before`, the level as it was before an edit that is about to change it.
  void record(const LevelLayout& before);
  /// Puts the level one edit back into `level`, keeping the current one for redo; returns false
  /// (leaving `level`) when there is nothing to undo.
  bool undo(LevelLayout& level);
  /// Puts the level one undone edit forward into `level`; returns false when there is none.
  bool redo(LevelLayout& level);
  bool canUndo() const { return !past_.empty(); }
  bool canRedo() const { return !future_.empty(); }

 private:
  std::vector<LevelLayout> past_;    // oldest first
  std::vector<LevelLayout> future_;  // the next redo last
};
