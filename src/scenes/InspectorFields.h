#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelTable.h"
#include "level/TagSelector.h"
#include "scenes/LevelEditor.h"

/// One field of the selection the inspector shows. A number steps by `step` within the level
/// file's limits (its − and + buttons); a choice goes to its next value; a text field naming a tag
/// carries UseDefaultTagFieldDrawer and is set from a picker of the tags in use.
struct InspectorField {
  enum class Kind { Number, Choice, Tag };
  Kind kind = Kind::Number;
  std::string label;  // what it is, shown above its value
  std::string value;  // its value as shown, units included
  double number = 0, min = 0, max = 0, step = 0;  // a number's value and bounds
  std::function<void(LevelLayout&, double)> setNumber;
  std::function<void(LevelLayout&)> next;  // a choice's next value
  std::optional<UseDefaultTagFieldDrawer> tagDrawer;  // set on a tag field
  std::function<bool(LevelEditor&, const std::string&)> setTag;  // one undoable edit
};

/// The fields of what the editor can pick, as level files hold them, and the edits they make.
class InspectorFields {
 public:
  /// Most fields any pick has; the inspector has room for this many.
  static constexpr int kMax = 4;

  /// Returns the fields of `pick` in `level` (the start's are the whole level's); empty when it
  /// has none beyond its place, heading and note, or isn't there.
  static std::vector<InspectorField> of(const LevelLayout& level, EditorPick pick);
  /// Steps number field `field` of `pick` by `direction` steps (±1) within its bounds, as one
  /// undoable edit; returns false when it was at its bound already or isn't a number.
  static bool step(LevelEditor& editor, EditorPick pick, int field, int direction);
  /// Sets choice field `field` of `pick` to its next value as one undoable edit.
  static bool next(LevelEditor& editor, EditorPick pick, int field);
  /// Sets tag field `field` of `pick` to `tag` as one undoable edit.
  static bool setTag(LevelEditor& editor, EditorPick pick, int field, const std::string& tag);
  /// Returns "Note: " and `note`'s first `chars` characters ("..." when it goes on), or "No note",
  /// for a line with room for only so much.
  static std::string notePreview(const std::string& note, std::size_t chars);
  /// Returns the name the palette and the inspector give `kind`.
  static const char* sceneryName(SceneryKind kind);
};
