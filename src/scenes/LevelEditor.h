#pragma once

#include <functional>
#include <optional>
#include <string>

#include "level/LevelFileLimits.h"
#include "level/LevelTable.h"
#include "platform/core/Vector3.h"
#include "scenes/EditHistory.h"

/// One thing in a level the editor can pick: the start (the level's origin), checkpoint `index`,
/// the bay, prop `index` or piece of scenery `index`.
struct EditorPick {
  enum class Part { Start, Checkpoint, Bay, Prop, Scenery };
  Part part = Part::Start;
  int index = 0;

  bool operator==(const EditorPick&) const = default;
};

/// The level being edited and every edit the editor makes on it, each undoable. Points are
/// level-local metres on the ground, kept within the level file's ±320 m; an edit of something
/// that isn't there changes nothing and records nothing.
class LevelEditor {
 public:
  static constexpr float kSnapDegrees = 15.0f;
  static constexpr float kMaxCoordinate = static_cast<float>(level_file_limits::kMaxCoordinate);

  /// Starts editing `level` with an empty history.
  explicit LevelEditor(LevelLayout level);
  /// Returns a small level to start from: a green ground, a bay 30 m ahead, 60 s.
  static LevelLayout blank();

  const LevelLayout& level() const { return level_; }

  /// Places a prop of `kind` at `at`; returns its pick, or nothing (and records nothing) when the
  /// level holds as many props as a level file may.
  std::optional<EditorPick> placeProp(PropKind kind, engine::Vector3 at);
  /// Adds a checkpoint at `at` after the others; returns its pick, or nothing when the level holds
  /// as many checkpoints as a level file may.
  std::optional<EditorPick> placeCheckpoint(engine::Vector3 at);
  /// Places a piece of scenery of `kind` at `at`; returns its pick, or nothing when the level
  /// holds as much scenery as a level file may.
  std::optional<EditorPick> placeScenery(SceneryKind kind, engine::Vector3 at);
  /// Puts the bay at `at` (there is at most one); returns its pick.
  EditorPick placeBay(engine::Vector3 at);
  /// Moves `pick` to `at`. Moving the start moves everything else the other way, as the start
  /// is the level's origin.
  bool move(EditorPick pick, engine::Vector3 at);
  /// Turns `pick` by `degrees` about up, then snaps its heading to kSnapDegrees unless `free`;
  /// the start and checkpoints have no heading.
  bool rotate(EditorPick pick, float degrees, bool free);
  /// Deletes `pick` (the start can't go; a level keeps a checkpoint or its bay).
  bool remove(EditorPick pick);
  /// Sets the maker's note on `pick` (the start's is the whole level's); a note longer than a
  /// level file takes changes nothing.
  bool setComment(EditorPick pick, const std::string& text);
  /// Sets the tag checkpoint `index` fires for (1 to 40 characters); anything else changes nothing.
  bool setCheckpointTag(int index, const std::string& tag);
  /// Returns the tag checkpoint `index` fires for; empty when it isn't there.
  std::string checkpointTag(int index) const;
  /// Makes `edit` one undoable edit of the level: kept and recorded only when it changes
  /// something. The caller keeps within the level file's limits (the inspector's steppers do).
  bool apply(const std::function<void(LevelLayout&)>& edit);
  /// Sets which way the car must stand in the bay.
  bool setBayEntry(BayEntry entry);
  /// Sets the countdown and the star times, seconds; times a level file refuses (a countdown
  /// outside 5-600 s, star times outside it or three above two) change nothing.
  bool setTimes(float levelTime, StarTimes stars);
  /// Sets the ground, sky and scenery.
  bool setEnvironment(Environment_Type environment);
  /// Returns `pick`'s place; nullopt when it isn't there.
  std::optional<engine::Vector3> positionOf(EditorPick pick) const;
  /// Returns `pick`'s note; empty when it has none or isn't there.
  std::string commentOf(EditorPick pick) const;

  /// Undoes the last edit; returns false when there is none.
  bool undo() { return history_.undo(level_); }
  /// Redoes the last undone edit; returns false when there is none.
  bool redo() { return history_.redo(level_); }
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }

 private:
  bool exists(EditorPick pick) const;
  // Records the level as it is, then lets `edit` change it.
  template <class Edit>
  void change(Edit edit) {
    history_.record(level_);
    edit(level_);
  }

  LevelLayout level_;
  EditHistory history_;
};
