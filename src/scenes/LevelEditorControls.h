#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/EditorInspector.h"
#include "scenes/EditorMarkers.h"
#include "scenes/LevelEditor.h"
#include "scenes/PalettePages.h"

/// One entry of the editor's palette: what a tap on the ground places.
struct PaletteEntry {
  enum class What { Start, Checkpoint, Bay, Prop, Scenery };
  const char* caption;
  What what;
  PropKind kind = PropKind::Cone;  // for a prop
};

/// Returns the palette in the order its buttons show.
const std::vector<PaletteEntry>& editorPalette();

/// The editor scene's hands: pans and zooms the top-down view (a drag on the ground, the wheel,
/// two fingers, the arrow keys and W/S), selects, drags and places with taps, and runs the
/// buttons' edits on EditorSession's level, drawing it again after each.
class LevelEditorControls : public engine::Component {
 public:
  static constexpr float kCameraFov = 50.0f;  // degrees, vertical
  static constexpr float kMinHeight = 12.0f;  // metres the camera may come down to
  static constexpr float kMaxHeight = 400.0f;
  static constexpr int kPaletteAcross = 8;  // palette entries a page on a phone held across
  static constexpr float kUprightViewRaise = 0.25f;  // of the screen's height the view's point shows above the middle upright
  static constexpr float kUprightHeightScale = 1.6f;  // times the view's height the camera stands upright

  engine::Ref<engine::GameObject> camera;
  engine::Ref<EditorMarkers> markers;
  engine::Ref<engine::Text> status;   // the selected object's fields and note
  engine::Ref<engine::Text> message;  // what the last action did
  engine::Ref<engine::Button> undoButton;
  engine::Ref<engine::Button> redoButton;
  engine::Ref<engine::Text> freeCaption;
  std::vector<engine::Ref<engine::Button>> paletteButtons;  // as editorPalette()
  engine::Ref<engine::Button> moreButton;                   // turns the palette's page where it is paged
  engine::Ref<EditorInspector> inspector;  // open on the selection while no palette entry is chosen

  void start() override;
  void update() override;

  /// Makes palette entry `index` what a tap places; the chosen one again: taps select.
  void choose(int index);
  /// Shows the palette's next page.
  void morePalette();
  /// Turns the selection 15° anticlockwise (seen from above), freely when free turning is on or
  /// Shift is held.
  void turnLeft();
  /// Turns the selection 15° clockwise, likewise.
  void turnRight();
  /// Switches free turning (a turn by 5° unsnapped) on or off.
  void toggleFree();
  /// Deletes the selection.
  void removeSelected();
  void undo();
  void redo();
  /// Switches between the green and the desert ground.
  void switchEnvironment();
  /// Cycles the selected bay's entry rule (any, nose-in, reverse-in).
  void cycleBayEntry();
  /// Keeps the level among My levels (a new one on its first save).
  void save();
  /// Plays the level as it stands; the result and pause screens come back here.
  void testDrive();
  /// Puts the level's share code on the clipboard; a level must be saved and pass Check first.
  void copyCode();
  /// Keeps the level of the code on the clipboard among My levels and edits it; a bad code gets
  /// one line saying why and changes nothing.
  void pasteCode();
  /// Goes back to the level selection.
  void back();
  /// Handles a tap at `ground` (metres): selects what is there, else places the palette's choice.
  void tapAt(engine::Vector3 ground);
  /// Returns the selection.
  std::optional<EditorPick> selected() const { return selected_; }
  /// Clears the selection: the inspector closes and the palette shows again.
  void deselect();
  /// Draws the level and the selection's lines and inspector again, after an edit.
  void redraw();

 private:
  struct Press {
    int pointer;
    engine::Vector2 from;        // screen pixels
    engine::Vector3 ground;      // where it went down
    std::optional<EditorPick> grabbed;
    bool moved = false;
  };
  std::optional<engine::Vector3> groundUnder(engine::Vector2 screen) const;
  void placeCamera();
  // Returns the ground's metres a screen pixel covers, as the camera stands.
  float metresPerPixel() const;
  void turn(float degrees);
  void pointers();
  void keys();
  void say(const std::string& text);
  // Selects what was just placed, or says the level is full.
  void placed(std::optional<EditorPick> pick);
  // Shows the palette's entries of the page showing (none while the inspector is open).
  void showPalette();

  std::optional<int> tool_;
  std::optional<EditorPick> selected_;
  std::optional<Press> press_;
  struct Pinch {
    float apart;            // pixels between the two fingers last frame
    engine::Vector2 middle;  // the point halfway between them
  };
  std::optional<Pinch> pinch_;
  bool free_ = false;
  PalettePages pages_{static_cast<int>(editorPalette().size())};
  float viewRaise_ = 0.0f;    // kUprightViewRaise upright, else 0
  float heightScale_ = 1.0f;  // kUprightHeightScale upright, else 1
  int perPage_ = 0;  // entries a page for the form last seen; 0 before the first frame
  engine::Color builtColor_;  // a palette button's own colour
};
