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
  int fieldsPerRow() const { return columns / 2; }
  int noteRow() const { return (InspectorFields::kMax + fieldsPerRow() - 1) / fieldsPerRow(); }
};

// The editor's phone cells (as LevelEditorScene's): 64 units high, 45 points at 0.7 points a
// unit; a half cell is 65 wide.
constexpr Vector2 kPhoneCell{134, 64};
constexpr Vector2 kPhonePitch{138, 68};

struct Forms {
  Cells reference, landscape, portrait;
};
// Where the palette stands in each form (LevelEditorScene), a column wider where it has room.
const Forms kCells{{anchor::kLeft, {80, 180}, 3, {148, 66}, {140, 60}},
                   {anchor::kLowerLeft, {72, 314}, 3, kPhonePitch, kPhoneCell},
                   {anchor::kLowerLeft, {72, 246}, 4, kPhonePitch, kPhoneCell}};

// The note's entry over the view: its box and, under it, the count, Cancel and Done.
struct NoteForm {
  Vector2 anchor, box, boxSize, row;
  Vector2 cell;
  float pitch;
};
struct NoteForms {
  NoteForm reference, landscape, portrait;
};
const NoteForms kNote{{{0.5f, 0.5f}, {60, 100}, {440, 100}, {60, 10}, {140, 60}, 148},
                      {anchor::kBottom, {72, 290}, {490, 90}, {72, 200}, kPhoneCell, 138},
                      {anchor::kLowerLeft, {278, 800}, {540, 100}, {279, 700}, kPhoneCell, 138}};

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

// A button or a text (`button` false) in the cells' box `box` of each form.
template <class Box>
GameObject& element(GameObject& canvas, const std::string& name, const std::string& caption, bool button,
                    int fontSize, Box box) {
  const auto [at, size] = box(kCells.reference);
  GameObject* made = nullptr;
  if (button) {
    engine::Button& b = menu_widgets::button(canvas, name, caption, fromCentre(kCells.reference.anchor, at), size);
    if (auto* label = b.gameObject().getComponentInChildren<engine::Text>()) label->setFontSize(fontSize);
    made = &b.gameObject();
  } else {
    made = &menu_widgets::label(canvas, name, caption, fromCentre(kCells.reference.anchor, at), size, fontSize)
                .gameObject();
  }
  arrange(*made, kCells.reference.anchor, box(kCells.landscape), kCells.landscape.anchor, box(kCells.portrait),
          kCells.portrait.anchor);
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
    made->getComponentInChildren<engine::Text>()->setFontSize(22);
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
    auto cellOf = [i](int half, int columnOffset) {
      return [=](const Cells& c) {
        const int row = i / c.fieldsPerRow(), column = (i % c.fieldsPerRow()) * 2;
        return c.box(row, column + columnOffset, 1, half);
      };
    };
    FieldRow& row = inspector.rows_[static_cast<std::size_t>(i)];
    row.label = textOf(element(canvas, "InspectorLabel" + n, "", false, 20, cellOf(0, 0)));
    row.less = buttonOf(element(canvas, "InspectorLess" + n, "−", true, 28, cellOf(-1, 1)));
    row.more = buttonOf(element(canvas, "InspectorMore" + n, "+", true, 28, cellOf(1, 1)));
    row.choice = buttonOf(element(canvas, "InspectorChoice" + n, "", true, 20, cellOf(0, 1)));
    row.less->onClick.add(self, [raw = &inspector, i] { raw->step(i, -1); });
    row.more->onClick.add(self, [raw = &inspector, i] { raw->step(i, 1); });
    row.choice->onClick.add(self, &EditorInspector::press, i);
  }
  inspector.note_ = textOf(element(canvas, "InspectorNote", "", false, 18, [](const Cells& c) {
    return c.box(c.noteRow(), 0, c.columns - 1);
  }));
  inspector.noteButton_ = buttonOf(element(canvas, "InspectorNoteButton", "Edit note", true, 22, [](const Cells& c) {
    return c.box(c.noteRow(), c.columns - 1);
  }));
  inspector.noteButton_->onClick.add(self, &EditorInspector::editNote);
  // Beside the first field where a row has a spare cell, else under the note.
  inspector.close_ = buttonOf(element(canvas, "InspectorClose", "Close", true, 22, [](const Cells& c) {
    return c.fieldsPerRow() * 2 < c.columns ? c.box(0, c.columns - 1) : c.box(c.noteRow() + 1, 0);
  }));
  inspector.close_->onClick.add(self, [raw = &inspector] {
    Ravelin::GameServices::playClickSound();
    raw->onClosed.invoke();
  });
  for (int t = 0; t <= kTags; ++t) {
    GameObject& made = element(canvas, t < kTags ? "InspectorTag" + std::to_string(t) : "InspectorTagCancel",
                               t < kTags ? "" : "Cancel", true, 18,
                               [t](const Cells& c) {
                                 // The tags fill the rows above the note; Cancel takes Edit note's cell.
                                 return t < kTags ? c.box(t / c.columns, t % c.columns) : c.box(c.noteRow(), c.columns - 1);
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
    note_->gameObject().setActive(open);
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
