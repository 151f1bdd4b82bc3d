/*
 * Turns pointers, keys and button presses into edits of the level that EditorSession holds, and
 * shows the result. Each frame update() fits the palette and view to the screen, reads the
 * pointers and then the keys, and places the camera last. A tap goes to tapAt(), which selects or
 * places depending on the chosen tool; a drag moves the selected object or pans. Handlers that
 * change the level, selection or tool finish through redraw(), which drops a selection that is
 * gone and refreshes the markers, status line, buttons and panels. The view's centre, height,
 * selection and tool live in the session, where start() finds them.
 */
#include "scenes/LevelEditorControls.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Clipboard.h"
#include "platform/device/TextInput.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiEventSystem.h"
#include "scenes/EditorSession.h"
#include "scenes/GroundRay.h"
#include "scenes/LevelEditorScene.h"
#include "scenes/LevelShare.h"
#include "scenes/MyLevels.h"
#include "scenes/PlayedLevel.h"
#include "ui/LayoutForm.h"

using engine::Key;
using engine::Vector2;
using engine::Vector3;
using Ravelin::GameServices;
using What = PaletteEntry::What;
using Part = EditorPick::Part;

namespace {

constexpr float kDragPixels = 12.0f;    // a press that moves less is a tap
constexpr float kPickPixels = 40.0f;    // how near a tap must land to a block to pick it
constexpr float kPanShare = 0.8f;       // the view's height panned a second by the keys
constexpr float kWheelZoom = 0.85f;     // height factor a wheel turn away from the user gives
constexpr float kFreeStep = 5.0f;       // degrees a free turn takes
constexpr float kSnapStep = LevelEditor::kSnapDegrees;
constexpr std::size_t kNoteShown = 28;  // characters of the note the selection's line has room for
constexpr engine::Color kChosenColor{0.1f, 0.5f, 0.25f, 1.0f};  // the palette entry a tap places

// The pick must exist, as the lists are indexed without a check. A prop takes its palette caption,
// so the status line and the buttons use the same word; a kind the palette lacks is called "Prop".
const char* partName(const LevelLayout& level, EditorPick pick) {
  switch (pick.part) {
    case Part::Start: return "Start";
    case Part::Checkpoint: return "Checkpoint";
    case Part::Bay: return "Bay";
    case Part::Scenery: return InspectorFields::sceneryName(level.scenery[static_cast<std::size_t>(pick.index)].kind);
    case Part::Prop: break;
  }
  const PropKind kind = level.props[static_cast<std::size_t>(pick.index)].kind;
  // Entries that aren't props have a kind field too, so `what` has to be tested before the kind
  // means anything.
  for (const PaletteEntry& entry : editorPalette()) {
    if (entry.what == What::Prop && entry.kind == kind) return entry.caption;
  }
  return "Prop";
}

const char* entryWords(BayEntry entry) {
  switch (entry) {
    case BayEntry::Any: return "any way in";
    case BayEntry::NoseIn: return "nose in";
    case BayEntry::ReverseIn: return "reverse in";
  }
  return "";
}

// The selected object's fields on one line and its note on the next.
std::string describe(const LevelEditor& editor, std::optional<EditorPick> pick) {
  // The position test also catches a pick whose object is gone; the list and bay accesses below
  // rely on it.
  if (!pick || !editor.positionOf(*pick)) return "Tap the ground to place, or a block to select it";
  const LevelLayout& level = editor.level();
  const Vector3 at = *editor.positionOf(*pick);
  // snprintf cuts what doesn't fit, so a long level name shortens the line rather than overrunning
  // it.
  char line[160];
  switch (pick->part) {
    case Part::Start:
      std::snprintf(line, sizeof line, "Start: %s, %.0f s, stars %.0f / %.0f s", level.name.c_str(),
                    static_cast<double>(level.levelTime), static_cast<double>(level.stars.twoStars),
                    static_cast<double>(level.stars.threeStars));
      break;
    case Part::Checkpoint:
      // Picks count from 0 and the maker from 1, so index 0 reads as "Checkpoint 1".
      std::snprintf(line, sizeof line, "Checkpoint %d of %zu at (%.1f, %.1f)", pick->index + 1, level.checkpoints.size(),
                    static_cast<double>(at.x), static_cast<double>(at.z));
      break;
    case Part::Bay: {
      const BayPlacement& bay = *level.parkingZone;
      std::snprintf(line, sizeof line, "Bay at (%.1f, %.1f), facing %.0f°, %.1f × %.1f m, %s", static_cast<double>(at.x),
                    static_cast<double>(at.z), static_cast<double>(bay.yawDegrees), static_cast<double>(bay.width),
                    static_cast<double>(bay.length), entryWords(bay.entry));
      break;
    }
    case Part::Prop:
    case Part::Scenery: {
      const auto i = static_cast<std::size_t>(pick->index);
      const float yaw = pick->part == Part::Prop ? level.props[i].yawDegrees : level.scenery[i].yawDegrees;
      std::snprintf(line, sizeof line, "%s at (%.1f, %.1f), facing %.0f°", partName(level, *pick),
                    static_cast<double>(at.x), static_cast<double>(at.z), static_cast<double>(yaw));
      break;
    }
  }
  const std::string note = editor.commentOf(*pick);
  return std::string(line) + "\n" + InspectorFields::notePreview(note, kNoteShown);
}

}  // namespace

// An entry's place in this list is its identity: tool_, choose(), the pages and paletteButtons all
// use the same index, so a change of order here must be matched by the buttons.
const std::vector<PaletteEntry>& editorPalette() {
  static const std::vector<PaletteEntry> palette = {
      {"Start", What::Start},
      {"Checkpoint", What::Checkpoint},
      {"Bay", What::Bay},
      {"Cone", What::Prop, PropKind::Cone},
      {"Barrier", What::Prop, PropKind::Barrier},
      {"Brick wall", What::Prop, PropKind::ShatteringWall},
      {"Parked car", What::Prop, PropKind::ParkedCar},
      {"Ramp", What::Prop, PropKind::Ramp},
      {"Spring", What::Prop, PropKind::Spring},
      {"Turntable", What::Prop, PropKind::Turntable},
      {"Fan", What::Prop, PropKind::Fan},
      {"Crawler", What::Prop, PropKind::RoadCrawler},
      {"Pusher", What::Prop, PropKind::PushingObstacle},
      {"Timed barrier", What::Prop, PropKind::TimedBarrier},
      {"Gate", What::Prop, PropKind::HingedGate},
      {"Scenery", What::Scenery},
  };
  return palette;
}

void LevelEditorControls::start() {
  // Takes the buttons' own colour before redraw() tints the chosen one, as showPalette() paints
  // the others back with it. One colour serves all; the last button with an image gives it.
  for (const auto& button : paletteButtons) {
    const auto* image = button ? button->gameObject().getComponent<engine::Image>() : nullptr;
    builtColor_ = image ? image->color() : builtColor_;
  }
  // Read before redraw(), which writes both back to the session.
  selected_ = EditorSession::view().selected;
  tool_ = EditorSession::view().tool;
  placeCamera();
  redraw();
}

void LevelEditorControls::update() {
  // A phone held across pages the palette; a turn of the screen may change that at any frame.
  const Ravelin::LayoutForm form = Ravelin::layoutFormForScreen();
  const int perPage =
      form == Ravelin::LayoutForm::PhoneLandscape ? kPaletteAcross : static_cast<int>(editorPalette().size());
  // Upright the buttons fill the lower half: the view's point shows in the free part above them,
  // from higher up, so that a level's start and bay both show there.
  const bool upright = form == Ravelin::LayoutForm::PhonePortrait;
  // A share of the height seen, not metres, so the raise looks the same at any zoom.
  viewRaise_ = upright ? kUprightViewRaise : 0.0f;
  heightScale_ = upright ? kUprightHeightScale : 1.0f;
  // Done only when the page size changes, so a page the user turned to stays. The chosen tool's
  // page is brought up again, as the new page size may have put it elsewhere.
  if (perPage != perPage_) {
    perPage_ = perPage;
    pages_.setPerPage(perPage);
    if (tool_) pages_.reveal(*tool_);
    showPalette();
  }
  pointers();
  keys();
  // Comes last, so that panning and zooming by pointer or key are clamped and shown in the same
  // frame.
  placeCamera();
}

std::optional<Vector3> LevelEditorControls::groundUnder(Vector2 screen) const {
  if (!camera) return std::nullopt;
  return groundPoint(camera->transform(), kCameraFov, screen,
                     {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
}

float LevelEditorControls::metresPerPixel() const {
  const float height = EditorSession::view().height * heightScale_;
  // Looking straight down from height h, the camera sees 2h·tan(fov/2) metres from top to bottom;
  // pi/360 both halves the angle and turns it into radians. With a 60° view at height 100 that is
  // about 115 m, or 0.115 m a pixel on a screen 1000 pixels high. The floor of 1 avoids dividing
  // by zero.
  return 2.0f * height * std::tan(kCameraFov * 3.14159265f / 360.0f) /
         static_cast<float>(std::max(engine::Screen::height(), 1));
}

void LevelEditorControls::placeCamera() {
  if (!camera) return;
  EditorSession::View& view = EditorSession::view();
  // The clamped values go back into the session, so the input code may overshoot freely and the
  // excess doesn't build up.
  view.height = std::clamp(view.height, kMinHeight, kMaxHeight);
  view.x = std::clamp(view.x, -LevelEditor::kMaxCoordinate, LevelEditor::kMaxCoordinate);
  view.z = std::clamp(view.z, -LevelEditor::kMaxCoordinate, LevelEditor::kMaxCoordinate);
  // Scaled after the clamp and never stored, so turning the phone changes the picture but not the
  // saved height. metresPerPixel() must use the same scale, or picking would be off.
  const float height = view.height * heightScale_;
  const float seen = 2.0f * height * std::tan(kCameraFov * 3.14159265f / 360.0f);  // metres top to bottom
  // Standing back along z makes the view's point show above the screen's middle: with a raise of
  // 0.25 and 80 m seen, the camera stands 20 m back and the point shows a quarter of the screen
  // higher.
  camera->transform().setPosition({view.x, height, view.z - viewRaise_ * seen});
  camera->transform().setEulerAngles({90, 0, 0});
}

void LevelEditorControls::pointers() {
  const engine::InputState& input = engine::Engine::current().input();
  EditorSession::View& view = EditorSession::view();
  // A power, so equal turns in and out cancel: a wheel value of 1 multiplies the height by 0.85
  // and -1 divides by it.
  if (const float wheel = input.axis("Mouse ScrollWheel"); wheel != 0.0f) view.height *= std::pow(kWheelZoom, wheel);
  std::vector<const engine::Pointer*> fingers;
  for (const engine::Pointer& pointer : input.pointers()) {
    // The mouse is left out, so a mouse and one finger don't make a pinch.
    if (pointer.id != engine::Pointer::kMouse && pointer.held) fingers.push_back(&pointer);
  }
  if (fingers.size() >= 2) {  // two fingers: pinch to zoom, move together to pan
    // A second finger drops the press, so a tap or drag begun with the first never becomes an
    // edit.
    press_.reset();
    const Vector2 a = fingers[0]->position;
    const Vector2 b = fingers[1]->position;
    const float apart = std::hypot(a.x - b.x, a.y - b.y);
    const Vector2 middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // The first frame of a pinch has nothing to compare with and only stores its state below.
    // Fingers almost together are skipped, as the height is divided by their distance.
    if (pinch_ && apart > 1.0f) {
      // The ground under the fingers' middle last frame stays under it.
      const std::optional<Vector3> before = groundUnder(pinch_->middle);
      const std::optional<Vector3> now = groundUnder(middle);
      if (before && now) {
        view.x += before->x - now->x;
        view.z += before->z - now->z;
      }
      // Spreading the fingers from 100 to 200 pixels halves the height, which zooms in.
      view.height *= pinch_->apart / apart;
      placeCamera();
    }
    pinch_ = Pinch{apart, middle};
    return;
  }
  pinch_.reset();
  const engine::UiEventSystem& events = engine::UiEventSystem::install();
  for (const engine::Pointer& pointer : input.pointers()) {
    // One press is followed at a time, and one that begins over a button or panel is left to the
    // UI. Only the beginning is tested, so a drag may pass over the UI later.
    if (pointer.down && !press_ && !events.raycast(pointer.position)) {
      if (const std::optional<Vector3> ground = groundUnder(pointer.position)) {
        // The pick distance is 40 pixels turned into metres, so blocks are as easy to hit at any
        // height. A block that isn't the selection is let go again, so dragging from it pans the
        // view.
        std::optional<EditorPick> grabbed = EditorMarkers::pickAt(EditorSession::editor(), *ground, kPickPixels * metresPerPixel());
        // Only the selection is dragged; anything else is selected by a tap first.
        if (grabbed != selected_) grabbed.reset();
        press_ = Press{pointer.id, pointer.position, *ground, grabbed};
      }
    }
    // A press begun just above goes straight on, so one that is pressed and released within a
    // single frame still counts as a tap.
    if (!press_ || press_->pointer != pointer.id) continue;
    const Vector2 moved = pointer.position - press_->from;
    // Once set it stays set, so a drag that comes back to where it began doesn't turn into a tap.
    if (std::hypot(moved.x, moved.y) >= kDragPixels) press_->moved = true;
    const std::optional<Vector3> ground = groundUnder(pointer.position);
    if (press_->moved && ground) {
      if (press_->grabbed) {
        // Only the markers move during the drag; the level changes once, on release, so a whole
        // drag is one undo step.
        markers->preview(*press_->grabbed, *ground);
      } else {  // keep the point pressed under the pointer
        // If x = 10 was pressed and x = 12 is now under the pointer, the view moves by -2, which
        // brings 10 back under it.
        view.x += press_->ground.x - ground->x;
        view.z += press_->ground.z - ground->z;
        placeCamera();
      }
    }
    // A pointer that is no longer held ends the press even without an `up`.
    if (!pointer.up && pointer.held) continue;
    // Copied first, as the reset destroys the press that the lines below still need.
    const Press done = *press_;
    press_.reset();
    if (!done.moved) {
      // Uses the point first pressed, so slight movement before release doesn't shift what is
      // placed.
      tapAt(done.ground);
    } else if (done.grabbed && ground) {
      EditorSession::editor().move(*done.grabbed, *ground);
      redraw();
    }
  }
}

void LevelEditorControls::keys() {
  if (engine::TextInput::active()) return;  // the keys are typing a note
  const engine::InputState& input = engine::Engine::current().input();
  EditorSession::View& view = EditorSession::view();
  // Goes with height and frame time: at height 100 the view pans 80 m a second at any frame rate.
  const float step = kPanShare * view.height * engine::Time::unscaledDeltaTime();
  if (input.key(Key::Left)) view.x -= step;
  if (input.key(Key::Right)) view.x += step;
  if (input.key(Key::Up)) view.z += step;
  if (input.key(Key::Down)) view.z -= step;
  // Frame factors multiply up to 2 over a second, so holding W for one second halves the height,
  // whatever the frame rate.
  const float zoom = std::pow(2.0f, engine::Time::unscaledDeltaTime());
  if (input.key(Key::W)) view.height /= zoom;
  if (input.key(Key::S)) view.height *= zoom;
}

// `ground` is level-local. Without a tool the tap selects, and an empty result clears the
// selection; with one it places, and the tool stays chosen so that the next tap places another.
void LevelEditorControls::tapAt(Vector3 ground) {
  LevelEditor& editor = EditorSession::editor();
  if (!tool_) {
    selected_ = EditorMarkers::pickAt(editor, ground, kPickPixels * metresPerPixel());
    redraw();
    return;
  }
  const PaletteEntry& entry = editorPalette()[static_cast<std::size_t>(*tool_)];
  switch (entry.what) {
    case What::Start:
      editor.move({Part::Start, 0}, ground);
      selected_ = EditorPick{Part::Start, 0};
      break;
    case What::Checkpoint: placed(editor.placeCheckpoint(ground)); break;
    // Placing the bay can't be refused, so its pick is taken directly; the lists have limits, and
    // their results go through placed().
    case What::Bay: selected_ = editor.placeBay(ground); break;
    case What::Prop: placed(editor.placeProp(entry.kind, ground)); break;
    case What::Scenery: placed(editor.placeScenery(SceneryKind::Tree, ground)); break;
  }
  redraw();
}

// When the level is full the earlier selection is kept, and the message tells why nothing
// appeared.
void LevelEditorControls::placed(std::optional<EditorPick> pick) {
  if (pick) {
    selected_ = pick;
  } else {
    say("This level holds as many of those as a level can");
  }
}

// `index` is a place in editorPalette(). Pressing the chosen entry again puts the tool away, so
// that taps select once more.
void LevelEditorControls::choose(int index) {
  GameServices::playClickSound();
  tool_ = tool_ == index ? std::nullopt : std::optional<int>(index);
  redraw();
}

void LevelEditorControls::turn(float degrees) {
  GameServices::playClickSound();
  const bool free = free_ || engine::Engine::current().input().key(Key::LeftShift) ||
                    engine::Engine::current().input().key(Key::RightShift);
  // A free turn scales the button's ±15 to ±5 degrees, and rotate() then leaves the heading
  // unsnapped. Nothing selected and a refused turn both end here, so the message tests which it
  // was.
  if (!selected_ || !EditorSession::editor().rotate(*selected_, free ? degrees * kFreeStep / kSnapStep : degrees, free)) {
    say(selected_ ? "That has no heading to turn" : "Select something to turn first");
    return;
  }
  redraw();
}

void LevelEditorControls::turnLeft() { turn(-kSnapStep); }

void LevelEditorControls::turnRight() { turn(kSnapStep); }

void LevelEditorControls::toggleFree() {
  GameServices::playClickSound();
  free_ = !free_;
  if (freeCaption) freeCaption->setText(free_ ? "Free: on" : "Free: off");
}

void LevelEditorControls::removeSelected() {
  GameServices::playClickSound();
  if (!selected_ || !EditorSession::editor().remove(*selected_)) {
    say(selected_ ? "That can't be deleted: the start stays, and a level keeps a checkpoint or its bay"
                  : "Select something to delete first");
    return;
  }
  // The index now names the next object in the list, or none, so keeping it would select something
  // else.
  selected_.reset();
  redraw();
}

void LevelEditorControls::undo() {
  GameServices::playClickSound();
  if (EditorSession::editor().undo()) {
    // A pick is only an index, which may name a different object in the level brought back.
    selected_.reset();
    redraw();
  }
}

void LevelEditorControls::redo() {
  GameServices::playClickSound();
  if (EditorSession::editor().redo()) {
    selected_.reset();
    redraw();
  }
}

void LevelEditorControls::switchEnvironment() {
  GameServices::playClickSound();
  LevelEditor& editor = EditorSession::editor();
  // Any environment but the desert switches to the desert, so the button toggles between two.
  const bool desert = editor.level().environment == Environment_Type::Desert_Track;
  editor.setEnvironment(desert ? Environment_Type::Green_Track : Environment_Type::Desert_Track);
  say(desert ? "Ground: green" : "Ground: desert");
  redraw();
}

void LevelEditorControls::cycleBayEntry() {
  GameServices::playClickSound();
  LevelEditor& editor = EditorSession::editor();
  if (!editor.level().parkingZone) {
    say("This level has no bay");
    return;
  }
  // Steps through the three ways and wraps, (2 + 1) % 3 = 0; this relies on their values being 0,
  // 1 and 2.
  const BayEntry next = static_cast<BayEntry>((static_cast<int>(editor.level().parkingZone->entry) + 1) % 3);
  editor.setBayEntry(next);
  // Selects the bay so that the status line shows the new way in.
  selected_ = EditorPick{Part::Bay, 0};
  redraw();
}

void LevelEditorControls::save() {
  GameServices::playClickSound();
  std::string message;
  if (!EditorSession::save(message)) engine::Log::error(message);
  say(message);
}

void LevelEditorControls::testDrive() {
  GameServices::playClickSound();
  // Hands over the level as it stands in the editor, with edits that haven't been saved.
  PlayedLevel::set(EditorSession::editor().level(), EditorSession::record());
  GameServices::setHomeScene(kLevelEditorSceneName);
  GameServices::openThroughLoading(Ravelin::PrefsConstants::GAMEPLAY_SCENE_NAME());
}

void LevelEditorControls::copyCode() {
  GameServices::playClickSound();
  // The code is made from the level's id in My Levels, not from the editor's copy, so a level
  // without an id can't be shared yet.
  const std::optional<int> id = EditorSession::id();
  if (!id) {
    say("Save the level before sharing it");
    return;
  }
  std::string error;
  const std::optional<std::string> code = MyLevels::shareCode(*id, error);
  if (!code) {
    say(error);
    return;
  }
  engine::Clipboard::setText(*code);
  say("Share code copied (" + std::to_string(code->size()) + " characters)");
}

void LevelEditorControls::pasteCode() {
  GameServices::playClickSound();
  std::string text = engine::Clipboard::text();
  // A copied link carries the code after "#level=".
  if (const std::optional<std::string> linked = LevelShare::codeInLink(text)) text = *linked;
  std::string error;
  const std::optional<int> id = MyLevels::import(text, error);
  // Loads only if the import gave an id, so one empty result covers both failures and `error` has
  // the reason. The level being edited isn't touched until both have worked.
  std::optional<LevelLayout> level = id ? MyLevels::load(*id, error) : std::nullopt;
  if (!level) {
    engine::Log::error(error);
    say(error);
    return;
  }
  EditorSession::begin(std::move(*level), id);
  selected_.reset();
  redraw();
  // Said after redraw(), with the name read from the session because `level` has been moved from.
  say("Pasted \"" + EditorSession::editor().level().name + "\" into My Levels");
}

void LevelEditorControls::back() {
  GameServices::playClickSound();
  GameServices::openThroughLoading(Ravelin::PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
}

void LevelEditorControls::say(const std::string& text) {
  if (message) message->setText(text);
}

void LevelEditorControls::deselect() {
  selected_.reset();
  redraw();
}

void LevelEditorControls::redraw() {
  LevelEditor& editor = EditorSession::editor();
  // Has to come first: the session, markers, status line and inspector below all take the
  // selection as it is after this test.
  if (selected_ && !editor.positionOf(*selected_)) selected_.reset();
  EditorSession::view().selected = selected_;
  EditorSession::view().tool = tool_;
  if (markers) markers->show(editor.level(), selected_);
  if (status) status->setText(describe(editor, selected_));
  if (undoButton) undoButton->setInteractable(editor.canUndo());
  if (redoButton) redoButton->setInteractable(editor.canRedo());
  // The inspector takes the palette's place while it is open.
  const bool inspecting = selected_ && !tool_;
  // A chosen tool keeps the inspector closed even though each placed object gets selected, so the
  // palette stays up for placing more.
  if (inspector) inspector->show(inspecting ? selected_ : std::nullopt);
  showPalette();
}

void LevelEditorControls::showPalette() {
  const bool inspecting = selected_ && !tool_;
  for (std::size_t i = 0; i < paletteButtons.size(); ++i) {
    if (!paletteButtons[i]) continue;
    // The button's index is its palette index, which both the page test and the chosen tool's tint
    // depend on.
    paletteButtons[i]->gameObject().setActive(!inspecting && pages_.shows(static_cast<int>(i)));
    auto* image = paletteButtons[i]->gameObject().getComponent<engine::Image>();
    const bool chosen = tool_ && *tool_ == static_cast<int>(i);
    if (image) image->setColor(chosen ? kChosenColor : builtColor_);
  }
  if (moreButton) moreButton->gameObject().setActive(!inspecting && pages_.paged());
}

void LevelEditorControls::morePalette() {
  GameServices::playClickSound();
  pages_.next();
  // Turning the page changes neither level, selection nor tool, so the full redraw() isn't needed.
  showPalette();
}
