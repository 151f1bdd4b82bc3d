#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/InspectorFields.h"
#include "scenes/LevelEditor.h"
#include "ui/TextEntry.h"

/// The editor's inspector: the selection's fields where the palette stands (a number with − and
/// + buttons, a choice on a button that goes to the next, a tag field on a button that opens a
/// picker of the tags in use), its note with "Edit note", and "Close". "Edit note" opens a text
/// entry over the view whose Done makes the note one undoable edit; Cancel or the back key drops it.
/// Edits go to EditorSession's level; onEdited follows each, onClosed the Close button.
class EditorInspector : public engine::Component {
 public:
  static constexpr int kTags = 8;  // tags the picker has room for

  engine::Event<> onEdited;
  engine::Event<> onClosed;
  engine::Ref<engine::GameObject> level;  // the editor's picture of the level, whose tags the picker offers

  /// Builds the inspector's elements straight on `canvas` (hidden until show()) and returns it.
  static EditorInspector& build(engine::GameObject& canvas);

  /// Opens on `pick`'s fields and note, or closes on nullopt; an unfinished note is dropped when
  /// the pick changes.
  void show(std::optional<EditorPick> pick);
  /// Steps number field `field` by `direction` (±1).
  void step(int field, int direction);
  /// Sets choice field `field` to its next value, or opens the picker of a tag field.
  void press(int field);
  /// Sets the picked tag field to tag `index` of the picker and closes the picker.
  void pickTag(int index);
  /// Closes the picker.
  void closePicker();
  /// Opens the text entry on the selection's note.
  void editNote();
  /// Keeps the typed note as one undoable edit.
  void keepNote(const std::string& text);
  /// Closes the text entry.
  void closeNote();
  /// Returns the tags the picker offers: those the editor's level carries, sorted.
  std::vector<std::string> pickerTags() const;
  /// Keeps the count of the note's characters up with the typing.
  void update() override;
  /// Returns the text entry the note is typed into.
  Ravelin::TextEntry* noteEntry() { return entry_.get(); }

 private:
  struct FieldRow {
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> less, more, choice;
  };
  void refresh();

  std::optional<EditorPick> pick_;
  std::optional<int> picking_;  // the tag field the picker is open for
  std::array<FieldRow, InspectorFields::kMax> rows_;
  engine::Ref<engine::Text> note_;
  engine::Ref<engine::Button> noteButton_, close_, tagCancel_;
  std::array<engine::Ref<engine::Button>, kTags> tags_;
  engine::Ref<Ravelin::TextEntry> entry_;
  engine::Ref<engine::Text> count_;
  std::vector<engine::Ref<engine::GameObject>> noteParts_;
  std::vector<std::string> shownTags_;
};
