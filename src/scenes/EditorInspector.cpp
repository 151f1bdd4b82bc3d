#include "scenes/EditorInspector.h"

#include <utility>

#include "foundation/GameServices.h"
#include "level/LevelFileLimits.h"
#include "level/TagSelector.h"
#include "menus/BackKeyTarget.h"
#include "platform/core/Transform.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/EditorSession.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PhonePlacement.h"
#include "scenes/ScreenAnchors.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using Ravelin::Placement;
using Kind = InspectorField::Kind;

namespace {

constexpr Vector2 kReference{1280, 720};
constexpr std::size_t kNoteShown = 60;  // characters of a note its three-line cell has room for
constexpr std::size_t kNoteTyped = 80;  // characters the entry's box has room for
namespace anchor = screen_anchors;

// Cells in the palette's place: the first one's centre `first` units from `anchor`, `columns`
// a row, `pitch` apart rightwards and downwards.
struct Cells {
  Vector2 anchor;
  Vector2 first;
  int columns;
  Vector2 pitch;
  Vector2 cell;

  // A box `span` cells wide at row `row`, column `column`; `half` -1 or 1 takes the left or right
  // half of it.
  std::pair<Vector2, Vector2> box(int row, int column, int span = 1, int half = 0) const {
    const float width = cell.x + pitch.x * static_cast<float>(span - 1);
    Vector2 centre{first.x + pitch.x * (static_cast<float>(column) + static_cast<float>(span - 1) / 2),
                   first.y - pitch.y * static_cast<float>(row)};
    if (half == 0) return {centre, {width, cell.y}};
    const float gap = pitch.x - cell.x;
    centre.x += static_cast<float>(half) * (width + gap) / 4;
    return {centre, {(width - gap) / 2, cell.y}};
  }
};

// A cell of the inspector's block.
struct Slot {
  int row, column;
};

// The inspector in one form: its cells, how many cells a field's button takes (one: − and + are
// its halves; two: a cell each, where a cell is too narrow to halve), and where the note, its
// button, Close and the tag picker's Cancel go. The note is a box of its own (anchor, centre,
// size), beside the cells where they have no room for it. Fields and tags fill the rows from
// `fieldRow` down.
struct InspectorForm {
  Cells cells;
  int controlSpan;
  Vector2 noteAnchor;
  std::pair<Vector2, Vector2> note;
  Slot noteButton, close, tagCancel;
  int fieldRow = 0;

  int fieldsPerRow() const { return cells.columns / (1 + controlSpan); }
};

// The editor's phone cells, as LevelEditorScene's: 64 units high, 45 points at 0.7 points a unit.
constexpr Vector2 kAcrossCell{100, 64};
constexpr Vector2 kAcrossPitch{104, 68};
constexpr Vector2 kUprightCell{90, 64};
constexpr Vector2 kUprightPitch{94, 68};
constexpr float kLineWidth = 376;

struct Forms {
  InspectorForm reference, landscape, portrait;
};
const Cells kReferenceCells{anchor::kLeft, {80, 180}, 3, {148, 66}, {140, 60}};
const Cells kUprightCells{anchor::kBottom, {-141, 242}, 4, kUprightPitch, kUprightCell};
// Where the palette stands in each form (LevelEditorScene): on the reference screen a field a row
// with Close beside the first and the note under them; across five rows at the right, Edit note
// and Close on the top one beside the banner, the note in the middle over the message line;
// upright a field a row with Close and Edit note beside, the note over the selection's lines.
const Forms kForms{{kReferenceCells, 1, kReferenceCells.anchor, kReferenceCells.box(4, 0, 2), {4, 2}, {0, 2}, {4, 2}},
                   {{anchor::kLowerRight, {-260, 308}, 3, kAcrossPitch, kAcrossCell},
                    2,
                    anchor::kBottom,
                    {{0, 148}, {kLineWidth, 64}},
                    {0, 1},
                    {0, 2},
                    {0, 2},
                    1},
                   {kUprightCells, 2, anchor::kBottom, {{0, 718}, {kLineWidth, 64}}, {1, 3}, {0, 3}, {3, 3}}};

// The note's entry over the view: its box and, under it, the count, Cancel and Done. Across in
// the middle where the note shows, over the message line; upright high in the view, above where
// a phone's keyboard comes up.
struct NoteForm {
  Vector2 anchor, box, boxSize, row;
  Vector2 cell;
  float pitch;
};
struct NoteForms {
  NoteForm reference, landscape, portrait;
};
const NoteForms kNote{{{0.5f, 0.5f}, {60, 100}, {440, 100}, {60, 10}, {140, 60}, 148},
                      {anchor::kBottom, {0, 148}, {kLineWidth, 64}, {0, 216}, kAcrossCell, kAcrossPitch.x},
                      {{0.5f, 1}, {0, -155}, {kLineWidth, 90}, {0, -240}, kUprightCell, kUprightPitch.x}};

// Sets `button`'s caption to `fontSize` units and lets it follow the button's size in every form.
void sizeCaption(GameObject& button, int fontSize) {
  if (auto* label = button.getComponentInChildren<engine::Text>()) {
    label->setFontSize(fontSize);
    label->gameObject().getComponent<engine::RectTransform>()->stretchToParent();
  }
}

// Pins `element`, built for the reference screen, to `builtAnchor` and gives it its phone places.
GameObject& arrange(GameObject& element, Vector2 builtAnchor, const std::pair<Vector2, Vector2>& landscape,
                    Vector2 landscapeAnchor, const std::pair<Vector2, Vector2>& portrait, Vector2 portraitAnchor) {
  menu_widgets::pin(element, builtAnchor);
  return phone_placement::place(element, Placement(landscape.first, 1.0f, landscapeAnchor).sized(landscape.second),
                                Placement(portrait.first, 1.0f, portraitAnchor).sized(portrait.second));
}

// The reference screen's centre-relative position of `at` from `from`.
Vector2 fromCentre(Vector2 from, Vector2 at) {
  return {(from.x - 0.5f) * kReference.x + at.x, (from.y - 0.5f) * kReference.y + at.y};
}

// A button or a text (`button` false) in the box `box` gives in each form, from its cells'
// anchor unless `anchorOf` says otherwise.
template <class Box>
GameObject& element(GameObject& canvas, const std::string& name, const std::string& caption, bool button,
                    int fontSize, Box box, Vector2 (*anchorOf)(const InspectorForm&) = nullptr) {
  auto anchorIn = [anchorOf](const InspectorForm& f) { return anchorOf ? anchorOf(f) : f.cells.anchor; };
  const auto [at, size] = box(kForms.reference);
  const Vector2 builtAnchor = anchorIn(kForms.reference);
  GameObject* made = nullptr;
  if (button) {
    engine::Button& b = menu_widgets::button(canvas, name, caption, fromCentre(builtAnchor, at), size);
    made = &b.gameObject();
    sizeCaption(*made, fontSize);
  } else {
    made = &menu_widgets::label(canvas, name, caption, fromCentre(builtAnchor, at), size, fontSize).gameObject();
  }
  arrange(*made, builtAnchor, box(kForms.landscape), anchorIn(kForms.landscape), box(kForms.portrait),
          anchorIn(kForms.portrait));
  made->setActive(false);
  return *made;
}

// A part of the note's entry: `offset` cells from the row's middle, or the box itself.
GameObject& notePart(GameObject& canvas, const std::string& name, const std::string& caption, bool button,
                     float offset, bool isBox = false) {
  auto placed = [&](const NoteForm& f) -> std::pair<Vector2, Vector2> {
    if (isBox) return {f.box, f.boxSize};
    return {{f.row.x + offset * f.pitch, f.row.y}, f.cell};
  };
  const auto [at, size] = placed(kNote.reference);
  const Vector2 built = fromCentre(kNote.reference.anchor, at);
  GameObject* made = nullptr;
  if (isBox) {
    // A dark field, the typed text on it filling it but its margins.
    made = &menu_widgets::element(canvas, name, built, size);
    auto& field = made->addComponent<engine::Image>();
    field.setColor({0.08f, 0.1f, 0.12f, 0.85f});
    engine::Text& typed = menu_widgets::label(*made, "Text", caption, {}, {}, 22);
    auto& rect = *typed.gameObject().getComponent<engine::RectTransform>();
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setSizeDelta({-24, -12});
  } else if (button) {
    made = &menu_widgets::button(canvas, name, caption, built, size).gameObject();
    sizeCaption(*made, 22);
  } else {
    made = &menu_widgets::label(canvas, name, caption, built, size, 22).gameObject();
  }
  arrange(*made, kNote.reference.anchor, placed(kNote.landscape), kNote.landscape.anchor, placed(kNote.portrait),
          kNote.portrait.anchor);
  made->setActive(false);
  return *made;
}

Ref<engine::Button> buttonOf(GameObject& made) { return Ref<engine::Button>(*made.getComponent<engine::Button>()); }
Ref<engine::Text> textOf(GameObject& made) { return Ref<engine::Text>(*made.getComponent<engine::Text>()); }

void activate(const Ref<engine::Button>& button, bool on) {
  if (button) button->gameObject().setActive(on);
}

void caption(const Ref<engine::Button>& button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->gameObject().getComponentInChildren<engine::Text>()) label->setText(text);
}

}  // namespace

EditorInspector& EditorInspector::build(GameObject& canvas) {
  auto& inspector = canvas.addComponent<EditorInspector>();
  const Ref<EditorInspector> self(inspector);
  for (int i = 0; i < InspectorFields::kMax; ++i) {
    const std::string n = std::to_string(i);
    // The label in a cell, the button after it (`control`), − or + its halves.
    auto cellOf = [i](int half, bool control) {
      return [=](const InspectorForm& f) {
        const int row = f.fieldRow + i / f.fieldsPerRow(), column = (i % f.fieldsPerRow()) * (1 + f.controlSpan);
        return control ? f.cells.box(row, column + 1, f.controlSpan, half) : f.cells.box(row, column);
      };
    };
    FieldRow& row = inspector.rows_[static_cast<std::size_t>(i)];
    row.label = textOf(element(canvas, "InspectorLabel" + n, "", false, 20, cellOf(0, false)));
    row.less = buttonOf(element(canvas, "InspectorLess" + n, "−", true, 28, cellOf(-1, true)));
    row.more = buttonOf(element(canvas, "InspectorMore" + n, "+", true, 28, cellOf(1, true)));
    row.choice = buttonOf(element(canvas, "InspectorChoice" + n, "", true, 20, cellOf(0, true)));
    row.less->onClick.add(self, [raw = &inspector, i] { raw->step(i, -1); });
    row.more->onClick.add(self, [raw = &inspector, i] { raw->step(i, 1); });
    row.choice->onClick.add(self, &EditorInspector::press, i);
  }
  inspector.note_ = textOf(element(
      canvas, "InspectorNote", "", false, 18, [](const InspectorForm& f) { return f.note; },
      [](const InspectorForm& f) { return f.noteAnchor; }));
  auto at = [](Slot InspectorForm::*slot) {
    return [slot](const InspectorForm& f) { return f.cells.box((f.*slot).row, (f.*slot).column); };
  };
  inspector.noteButton_ =
      buttonOf(element(canvas, "InspectorNoteButton", "Edit note", true, 22, at(&InspectorForm::noteButton)));
  inspector.noteButton_->onClick.add(self, &EditorInspector::editNote);
  inspector.close_ = buttonOf(element(canvas, "InspectorClose", "Close", true, 22, at(&InspectorForm::close)));
  inspector.close_->onClick.add(self, [raw = &inspector] {
    Ravelin::GameServices::playClickSound();
    raw->onClosed.invoke();
  });
  for (int t = 0; t <= kTags; ++t) {
    GameObject& made = element(canvas, t < kTags ? "InspectorTag" + std::to_string(t) : "InspectorTagCancel",
                               t < kTags ? "" : "Cancel", true, 18,
                               [t, cancel = at(&InspectorForm::tagCancel)](const InspectorForm& f) {
                                 // The tags fill the rows from the top.
                                 const int columns = f.cells.columns;
                                 return t < kTags ? f.cells.box(f.fieldRow + t / columns, t % columns) : cancel(f);
                               });
    if (t < kTags) {
      inspector.tags_[static_cast<std::size_t>(t)] = buttonOf(made);
      made.getComponent<engine::Button>()->onClick.add(self, &EditorInspector::pickTag, t);
    } else {
      inspector.tagCancel_ = buttonOf(made);
      made.getComponent<engine::Button>()->onClick.add(self, &EditorInspector::closePicker);
    }
  }

  GameObject& box = notePart(canvas, "NoteEntry", "", false, 0, true);
  auto& entry = box.addComponent<Ravelin::TextEntry>();
  entry.maxChars = level_file_limits::kMaxCommentChars;
  entry.shownChars = kNoteTyped;
  entry.onCommit.add(self, &EditorInspector::keepNote);
  entry.onCancel.add(self, &EditorInspector::closeNote);
  // The back key drops the note, and opens no dialog behind it.
  auto& back = box.addComponent<Ravelin::BackKeyTarget>();
  back.onBack.add(Ref<Ravelin::TextEntry>(entry), &Ravelin::TextEntry::cancel);
  entry.display = Ref<engine::Text>(*box.transform().child(0)->gameObject().getComponent<engine::Text>());
  inspector.entry_ = Ref<Ravelin::TextEntry>(entry);
  GameObject& count = notePart(canvas, "NoteCount", "", false, -1);
  inspector.count_ = textOf(count);
  GameObject& cancel = notePart(canvas, "NoteCancel", "Cancel", true, 0);
  cancel.getComponent<engine::Button>()->onClick.add(Ref<Ravelin::TextEntry>(entry), &Ravelin::TextEntry::cancel);
  GameObject& done = notePart(canvas, "NoteDone", "Done", true, 1);
  done.getComponent<engine::Button>()->onClick.add(Ref<Ravelin::TextEntry>(entry), &Ravelin::TextEntry::commit);
  inspector.noteParts_ = {Ref<GameObject>(box), Ref<GameObject>(count), Ref<GameObject>(cancel), Ref<GameObject>(done)};
  return inspector;
}

void EditorInspector::show(std::optional<EditorPick> pick) {
  if (pick != pick_) {
    picking_.reset();
    if (entry_ && entry_->focused()) entry_->cancel();
  }
  pick_ = pick;
  refresh();
}

void EditorInspector::step(int field, int direction) {
  Ravelin::GameServices::playClickSound();
  if (pick_ && InspectorFields::step(EditorSession::editor(), *pick_, field, direction)) onEdited.invoke();
}

void EditorInspector::press(int field) {
  Ravelin::GameServices::playClickSound();
  if (!pick_) return;
  const std::vector<InspectorField> fields = InspectorFields::of(EditorSession::editor().level(), *pick_);
  if (field < 0 || field >= static_cast<int>(fields.size())) return;
  if (fields[static_cast<std::size_t>(field)].tagDrawer) {
    picking_ = field;
    refresh();
  } else if (InspectorFields::next(EditorSession::editor(), *pick_, field)) {
    onEdited.invoke();
  }
}

void EditorInspector::pickTag(int index) {
  Ravelin::GameServices::playClickSound();
  if (!pick_ || !picking_ || index < 0 || index >= static_cast<int>(shownTags_.size())) return;
  const int field = *picking_;
  picking_.reset();
  if (InspectorFields::setTag(EditorSession::editor(), *pick_, field, shownTags_[static_cast<std::size_t>(index)])) {
    onEdited.invoke();
  } else {
    refresh();
  }
}

void EditorInspector::closePicker() {
  Ravelin::GameServices::playClickSound();
  picking_.reset();
  refresh();
}

void EditorInspector::editNote() {
  Ravelin::GameServices::playClickSound();
  if (!pick_ || !entry_) return;
  entry_->begin(EditorSession::editor().commentOf(*pick_));
  refresh();
}

void EditorInspector::keepNote(const std::string& text) {
  Ravelin::GameServices::playClickSound();
  if (pick_ && EditorSession::editor().setComment(*pick_, text)) {
    onEdited.invoke();
  } else {
    refresh();
  }
}

void EditorInspector::closeNote() { refresh(); }

std::vector<std::string> EditorInspector::pickerTags() const {
  return level ? TagSelector::tagsInUse(*level) : std::vector<std::string>{};
}

void EditorInspector::refresh() {
  const bool open = pick_ && EditorSession::editor().positionOf(*pick_);
  const bool typing = open && entry_ && entry_->focused();
  const std::vector<InspectorField> fields =
      open ? InspectorFields::of(EditorSession::editor().level(), *pick_) : std::vector<InspectorField>{};
  const bool picking = open && picking_ && *picking_ < static_cast<int>(fields.size());
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const FieldRow& row = rows_[i];
    const InspectorField* field = open && !picking && i < fields.size() ? &fields[i] : nullptr;
    if (row.label) {
      row.label->gameObject().setActive(field != nullptr);
      if (field) row.label->setText(field->kind == Kind::Number ? field->label + "\n" + field->value : field->label);
    }
    const bool number = field && field->kind == Kind::Number;
    activate(row.less, number);
    activate(row.more, number);
    if (number) {
      row.less->setInteractable(field->number > field->min);
      row.more->setInteractable(field->number < field->max);
    }
    activate(row.choice, field && !number);
    if (field && !number) caption(row.choice, field->value);
  }
  if (note_) {
    // While picking, the note's line says what the pick is for.
    note_->gameObject().setActive(open && !typing);  // the entry's box stands for it meanwhile
    const std::string note = open ? EditorSession::editor().commentOf(*pick_) : std::string();
    note_->setText(picking ? fields[static_cast<std::size_t>(*picking_)].label + ": pick a tag"
                           : InspectorFields::notePreview(note, kNoteShown));
  }
  activate(noteButton_, open && !picking && !typing);
  activate(close_, open && !picking);
  shownTags_ = picking ? pickerTags() : std::vector<std::string>{};
  if (shownTags_.size() > tags_.size()) shownTags_.resize(tags_.size());
  for (std::size_t t = 0; t < tags_.size(); ++t) {
    activate(tags_[t], t < shownTags_.size());
    if (t < shownTags_.size()) caption(tags_[t], shownTags_[t]);
  }
  activate(tagCancel_, picking);
  for (const Ref<GameObject>& part : noteParts_) {
    if (part) part->setActive(typing);
  }
  update();
}

void EditorInspector::update() {
  if (entry_ && entry_->focused() && count_) {
    count_->setText(std::to_string(entry_->length()) + " / " + std::to_string(entry_->maxChars));
  }
}
