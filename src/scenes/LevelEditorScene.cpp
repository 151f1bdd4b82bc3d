#include "scenes/LevelEditorScene.h"

#include <string>
#include <utility>
#include <vector>

#include "foundation/GameServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/EditorCheckPanel.h"
#include "scenes/EditorMarkers.h"
#include "scenes/EditorSession.h"
#include "scenes/LevelEditorControls.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PhonePlacement.h"
#include "scenes/SceneShapes.h"
#include "scenes/ScreenAnchors.h"
#include "scenes/UiHelpersWiring.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using Ravelin::Placement;

namespace {

// A block of equal cells in one layout form: the first cell's centre `first` units from `anchor`
// of the canvas, the rest `columns` a row, `pitch` apart, rightwards and then downwards; with
// `topRow` set, the top row has only that many slots, at its left end (the rest would stand under
// the banner). Cell `i` takes slot `offset + i` (`i` counted
// from each page's first with `wrap` cells a page), so blocks of elements built apart can share
// one grid.
struct Grid {
  Vector2 anchor;
  Vector2 first;
  int columns;
  Vector2 pitch;
  Vector2 cell;
  bool belowBanner = false;
  int offset = 0;
  int wrap = 0;
  int topRow = 0;

  Vector2 at(int i) const {
    int slot = offset + (wrap > 0 ? i % wrap : i);
    if (topRow > 0 && slot >= topRow) slot += columns - topRow;
    return {first.x + pitch.x * static_cast<float>(slot % columns), first.y - pitch.y * static_cast<float>(slot / columns)};
  }
  Grid from(int slot) const {
    Grid copy = *this;
    copy.offset = slot;
    return copy;
  }
  Grid paged(int cells) const {
    Grid copy = *this;
    copy.wrap = cells;
    return copy;
  }
};

// Where a block goes on the 1280 × 720 reference screen, on a phone held across and held upright.
struct Forms {
  Grid reference, landscape, portrait;
};

constexpr Vector2 kReference{1280, 720};
namespace anchor = screen_anchors;
// Phone cells are 64 units high: 45 points at 0.7 points a unit, above the 44 a finger needs.
// Held across, three columns of them stand at either side of a 380-unit high safe area (an
// 800 × 360 phone with 47-point insets), five rows, the top row two cells beside the banner;
// upright, four columns fit its 380 units of width. Everything is stacked from the bottom, clear
// of the banner's band at the top.
constexpr Vector2 kAcrossCell{100, 64};
constexpr Vector2 kAcrossPitch{104, 68};
constexpr Vector2 kUprightCell{90, 64};
constexpr Vector2 kUprightPitch{94, 68};
// The buttons in one block: held across on the left, upright in four rows over the palette.
const Grid kAcrossButtons{anchor::kLowerLeft, {52, 308}, 3, kAcrossPitch, kAcrossCell, false, 0, 0, 2};
const Grid kUprightButtons{anchor::kBottom, {-141, 526}, 4, kUprightPitch, kUprightCell};
// The middle of the screen held across, between the blocks, and the width of a line upright.
constexpr float kLineWidth = 376;

const Forms kTopLeftRow{{anchor::kTopLeft, {85, -45}, 3, {160, 0}, {150, 60}, true}, kAcrossButtons, kUprightButtons};
const Forms kTopRightRow{{anchor::kTopRight, {-405, -45}, 3, {160, 0}, {150, 60}, true}, kAcrossButtons.from(3),
                         kUprightButtons.from(3)};
const Forms kTools{{anchor::kRight, {-85, 150}, 1, {0, 66}, {150, 60}}, kAcrossButtons.from(6), kUprightButtons.from(6)};
// Held across, the palette shows a page at a time at the bottom right, "More" after it.
const Grid kAcrossPalette{anchor::kLowerRight, {-260, 172}, 3, kAcrossPitch, kAcrossCell};
const Forms kPalette{{anchor::kLeft, {80, 180}, 2, {148, 66}, {140, 60}},
                     kAcrossPalette.paged(LevelEditorControls::kPaletteAcross),
                     {anchor::kBottom, {-141, 242}, 4, kUprightPitch, kUprightCell}};
// "More" shows only where the palette is paged: across; elsewhere it is built after the last entry.
const Forms kMorePalette{kPalette.reference.from(static_cast<int>(editorPalette().size())), kAcrossPalette.from(LevelEditorControls::kPaletteAcross),
                         kPalette.portrait};
const Forms kStatus{{anchor::kBottom, {0, 60}, 1, {}, {640, 80}},
                    {anchor::kBottom, {0, 40}, 1, {}, {kLineWidth, 72}},
                    {anchor::kBottom, {0, 640}, 1, {}, {kLineWidth, 76}}};
const Forms kMessage{{anchor::kBottom, {0, 125}, 1, {}, {640, 36}},
                     {anchor::kBottom, {0, 96}, 1, {}, {kLineWidth, 32}},
                     {anchor::kBottom, {0, 582}, 1, {}, {kLineWidth, 32}}};

// The Check's result and its "Use times" button, over the message line (upright over the
// inspector's note).
const Forms kCheckResult{{anchor::kBottom, {-80, 195}, 1, {}, {480, 60}},
                         {anchor::kBottom, {-52, 216}, 1, {}, {272, 64}},
                         {anchor::kBottom, {-47, 786}, 1, {}, {278, 64}}};
const Forms kUseTimes{{anchor::kBottom, {250, 195}, 1, {}, {150, 60}},
                      {anchor::kBottom, {138, 216}, 1, {}, kAcrossCell},
                      {anchor::kBottom, {141, 786}, 1, {}, kUprightCell}};

Placement placement(const Grid& grid, int i) {
  const Placement place = Placement(grid.at(i), 1.0f, grid.anchor).sized(grid.cell);
  return grid.belowBanner ? place.belowTheBanner() : place;
}

// Places `element`, built as cell `i` of `forms`' reference block, in every form.
GameObject& arrange(GameObject& element, const Forms& forms, int i) {
  if (forms.reference.belowBanner) {
    menu_widgets::pinBelowBanner(element, forms.reference.anchor.x);
  } else {
    menu_widgets::pin(element, forms.reference.anchor);
  }
  return phone_placement::place(element, placement(forms.landscape, i), placement(forms.portrait, i));
}

// The reference screen's centre-relative position of cell `i` of `forms`.
Vector2 built(const Forms& forms, int i) {
  const Grid& grid = forms.reference;
  const Vector2 at = grid.at(i);
  return {(grid.anchor.x - 0.5f) * kReference.x + at.x, (grid.anchor.y - 0.5f) * kReference.y + at.y};
}

engine::Button& cell(GameObject& canvas, const std::string& name, const std::string& caption, const Forms& forms,
                     int i) {
  engine::Button& button = menu_widgets::button(canvas, name, caption, built(forms, i), forms.reference.cell);
  if (auto* label = button.gameObject().getComponentInChildren<engine::Text>()) {
    label->setFontSize(22);
    // The caption follows the cell's size in every form, wrapping in a narrow phone cell.
    label->gameObject().getComponent<engine::RectTransform>()->stretchToParent();
  }
  arrange(button.gameObject(), forms, i);
  return button;
}

engine::Text& line(GameObject& canvas, const std::string& name, const Forms& forms, int fontSize) {
  engine::Text& text = menu_widgets::label(canvas, name, "", built(forms, 0), forms.reference.cell, fontSize);
  arrange(text.gameObject(), forms, 0);
  return text;
}

// The Check's panel: a dark box with two lines of text over a progress bar along its foot.
void checkPanel(GameObject& canvas, EditorCheckPanel& check) {
  GameObject& box = menu_widgets::element(canvas, "CheckResult", built(kCheckResult, 0), kCheckResult.reference.cell);
  box.addComponent<engine::Image>().setColor({0.05f, 0.07f, 0.11f, 0.8f});
  arrange(box, kCheckResult, 0);
  engine::Text& text = menu_widgets::label(box, "Text", "", {}, kCheckResult.reference.cell, 18);
  text.gameObject().getComponent<engine::RectTransform>()->stretchToParent();
  GameObject& bar = menu_widgets::element(box, "Bar", {}, {});
  auto& rect = *bar.getComponent<engine::RectTransform>();
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({1, 0});
  rect.setSizeDelta({0, 6});
  rect.setAnchoredPosition({0, 3});
  bar.addComponent<engine::Image>().setColor({1, 1, 1, 0.15f});
  GameObject& fill = menu_widgets::element(bar, "Fill", {}, {});
  fill.getComponent<engine::RectTransform>()->stretchToParent();
  auto& filled = fill.addComponent<engine::Image>();
  filled.setColor({0.3f, 0.8f, 0.4f, 1.0f});
  filled.setType(engine::Image::Type::Filled);
  filled.setFillMethod(engine::Image::FillMethod::Horizontal);
  filled.setFillAmount(0.0f);
  check.panel = Ref<GameObject>(box);
  check.result = Ref<engine::Text>(text);
  check.bar = Ref<engine::Image>(filled);
  engine::Button& use = cell(canvas, "UseTimesButton", "Use times", kUseTimes, 0);
  use.onClick.add(Ref<EditorCheckPanel>(check), &EditorCheckPanel::useTimes);
  check.useButton = Ref<engine::Button>(use);
}

void world(LevelEditorControls& controls) {
  GameObject& sky = GameObject::create("Sky");
  auto& air = sky.addComponent<engine::Atmosphere>();
  air.ambientSky = {0.7f, 0.72f, 0.78f, 1};
  air.ambientGround = {0.4f, 0.4f, 0.38f, 1};
  engine::RenderSettings::setSkybox(SceneShapes::paint("Editor Sky", {0.55f, 0.7f, 0.85f, 1}));
  GameObject& sun = GameObject::create("Sun");
  sun.transform().setEulerAngles({60, 30, 0});
  sun.addComponent<engine::Light>().setIntensity(1.0f);
  GameObject& camera = GameObject::create("Editor Camera");
  auto& lens = camera.addComponent<engine::Camera>();
  lens.setFieldOfView(LevelEditorControls::kCameraFov);
  lens.setFarClipPlane(1000.0f);
  controls.camera = Ref<GameObject>(camera);
  controls.markers = Ref<EditorMarkers>(GameObject::create("Level").addComponent<EditorMarkers>());
}

}  // namespace

void buildLevelEditorScene() {
  Ravelin::GameServices::setHomeScene("");  // back from a test drive: the pause and result screens lead home again
  GameObject& managers = menu_widgets::managers();
  menu_widgets::backKey(managers, Ravelin::ExitDialogScene::OtherScene);
  ui_helpers_wiring::screenLayoutSwitch();
  auto& controls = managers.addComponent<LevelEditorControls>();
  const Ref<LevelEditorControls> target(controls);
  world(controls);

  GameObject& ui = menu_widgets::canvas("Canvas");
  cell(ui, "BackButton", "Back", kTopLeftRow, 0).onClick.add(target, &LevelEditorControls::back);
  engine::Button& undo = cell(ui, "UndoButton", "Undo", kTopLeftRow, 1);
  undo.onClick.add(target, &LevelEditorControls::undo);
  engine::Button& redo = cell(ui, "RedoButton", "Redo", kTopLeftRow, 2);
  redo.onClick.add(target, &LevelEditorControls::redo);
  controls.undoButton = Ref<engine::Button>(undo);
  controls.redoButton = Ref<engine::Button>(redo);
  cell(ui, "GroundButton", "Ground", kTopRightRow, 0).onClick.add(target, &LevelEditorControls::switchEnvironment);
  cell(ui, "SaveButton", "Save", kTopRightRow, 1).onClick.add(target, &LevelEditorControls::save);
  cell(ui, "TestDriveButton", "Test drive", kTopRightRow, 2).onClick.add(target, &LevelEditorControls::testDrive);

  const std::vector<PaletteEntry>& palette = editorPalette();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const int slot = static_cast<int>(i);
    engine::Button& button = cell(ui, "Palette" + std::to_string(i), palette[i].caption, kPalette, slot);
    button.onClick.add(target, &LevelEditorControls::choose, slot);
    controls.paletteButtons.push_back(Ref<engine::Button>(button));
  }
  engine::Button& more = cell(ui, "PaletteMore", "More", kMorePalette, 0);
  more.onClick.add(target, &LevelEditorControls::morePalette);
  more.gameObject().setActive(false);
  controls.moreButton = Ref<engine::Button>(more);
  int tool = 0;
  cell(ui, "TurnLeftButton", "Turn left", kTools, tool++).onClick.add(target, &LevelEditorControls::turnLeft);
  cell(ui, "TurnRightButton", "Turn right", kTools, tool++).onClick.add(target, &LevelEditorControls::turnRight);
  engine::Button& free = cell(ui, "FreeButton", "Free: off", kTools, tool++);
  free.onClick.add(target, &LevelEditorControls::toggleFree);
  controls.freeCaption = Ref<engine::Text>(*free.gameObject().getComponentInChildren<engine::Text>());
  cell(ui, "DeleteButton", "Delete", kTools, tool++).onClick.add(target, &LevelEditorControls::removeSelected);
  cell(ui, "BayEntryButton", "Bay entry", kTools, tool++).onClick.add(target, &LevelEditorControls::cycleBayEntry);
  cell(ui, "CopyCodeButton", "Copy code", kTools, tool++).onClick.add(target, &LevelEditorControls::copyCode);
  cell(ui, "PasteCodeButton", "Paste code", kTools, tool++).onClick.add(target, &LevelEditorControls::pasteCode);
  auto& check = managers.addComponent<EditorCheckPanel>();
  check.controls = target;
  cell(ui, "CheckButton", "Check", kTools, tool++).onClick.add(Ref<EditorCheckPanel>(check), &EditorCheckPanel::check);
  checkPanel(ui, check);

  engine::Text& status = line(ui, "Status", kStatus, 22);
  controls.status = Ref<engine::Text>(status);
  controls.message = Ref<engine::Text>(line(ui, "Message", kMessage, 22));

  EditorInspector& inspector = EditorInspector::build(ui);
  inspector.level = Ref<GameObject>(controls.markers->gameObject());
  inspector.onEdited.add(target, &LevelEditorControls::redraw);
  inspector.onClosed.add(target, &LevelEditorControls::deselect);
  controls.inspector = Ref<EditorInspector>(inspector);
}

void openLevelEditor(LevelLayout layout, std::optional<int> id) {
  EditorSession::begin(std::move(layout), id);
  Ravelin::GameServices::playClickSound();
  Ravelin::GameServices::openThroughLoading(kLevelEditorSceneName);
}
