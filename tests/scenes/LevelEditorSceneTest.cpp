#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "level/LevelWriter.h"
#include "platform/device/Clipboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "app/ObjectPath.h"
#include "level/TagSelector.h"
#include "scenes/EditorCheckPanel.h"
#include "scenes/EditorSession.h"
#include "scenes/LevelChecker.h"
#include "scenes/LevelEditorControls.h"
#include "scenes/LevelEditorScene.h"
#include "scenes/LevelShare.h"
#include "scenes/MyLevels.h"
#include "scenes/PlayedLevel.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

// A checker whose check ends at its first poll with the verdict it is given.
class GivenVerdict : public LevelChecker {
 public:
  explicit GivenVerdict(CheckVerdict verdict) : verdict_(std::move(verdict)) {}
  bool start(const std::string& text, std::string&) override {
    checked.push_back(text);
    running_ = true;
    return true;
  }
  State poll() override {
    State state;
    if (running_) state.verdict = verdict_;
    running_ = false;
    return state;
  }
  void cancel() override { running_ = false; }
  std::vector<std::string> checked;  // the level texts given

 private:
  CheckVerdict verdict_;
  bool running_ = false;
};

CheckVerdict fairIn(float time, float two, float three) {
  CheckVerdict verdict;
  verdict.time = time;
  verdict.twoStars = two;
  verdict.threeStars = three;
  verdict.runs = 21;
  return verdict;
}

class LevelEditorSceneTest : public testing_support::GameFixture {
 protected:
  // Opens the editor on a blank level as the game modes panel's Create does.
  void create() {
    open(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
    runSeconds(0.5);
    tap("Canvas/LevelSelectionPanel/GameModesButton");
    tap("Canvas/GameModePanel/CreateButton");
    ASSERT_LT(runUntilScene(kLevelEditorSceneName, 10.0), 10.0);
    runSeconds(0.3);
  }
  // A finger down at (x, y) pixels from the top-left, moved to `to`, then lifted.
  void stroke(int x, int y, int toX, int toY) {
    command("touch 1 " + std::to_string(x) + " " + std::to_string(y));
    runFrames(2);
    command("touch 1 " + std::to_string(toX) + " " + std::to_string(toY));
    runFrames(2);
    command("lift 1");
    runFrames(2);
  }
  std::size_t props() { return EditorSession::editor().level().props.size(); }
  // Selects what stands at `ground` (metres) with no palette entry chosen: its inspector opens.
  void select(engine::Vector3 ground) {
    find("Managers")->getComponent<LevelEditorControls>()->tapAt(ground);
    runFrames(1);
  }
  void key(const std::string& name) {
    command("press " + name);
    runFrames(1);
    command("release " + name);
    runFrames(1);
  }
};

// Typing takes the note's text entry; Done makes it one edit, kept in the level's file.
TEST_F(LevelEditorSceneTest, ANoteTypedInTheInspectorIsOneEditAndSurvivesSaveAndLoad) {
  create();
  select({0, 0, 30});  // the blank level's bay
  ASSERT_TRUE(active("Canvas/InspectorNoteButton"));
  EXPECT_FALSE(active("Canvas/Palette0")) << "the inspector stands where the palette was";
  tap("Canvas/InspectorNoteButton");
  command("type Back in slowly");
  runFrames(1);
  const float height = EditorSession::view().height;
  command("press w");  // W zooms the view, but not while it types
  command("type w");
  runFrames(1);
  command("release w");
  runFrames(1);
  key("backspace");
  EXPECT_EQ(text("Canvas/NoteEntry/Text"), "Back in slowly|");
  EXPECT_EQ(text("Canvas/NoteCount"), "14 / 200");
  tap("Canvas/NoteDone");
  EXPECT_EQ(EditorSession::view().height, height);
  EXPECT_EQ(EditorSession::editor().level().parkingZone->comment, "Back in slowly");
  EXPECT_FALSE(active("Canvas/NoteEntry"));
  EXPECT_EQ(text("Canvas/InspectorNote"), "Note: Back in slowly");
  tap("Canvas/UndoButton");
  EXPECT_EQ(EditorSession::editor().level().parkingZone->comment, "");
  tap("Canvas/RedoButton");
  tap("Canvas/SaveButton");
  std::string error;
  const std::optional<LevelLayout> saved = MyLevels::load(MyLevels::ids().at(0), error);
  ASSERT_TRUE(saved) << error;
  EXPECT_EQ(saved->parkingZone->comment, "Back in slowly");

  // The back key drops what was typed, and opens no exit dialog.
  select({0, 0, 30});
  tap("Canvas/InspectorNoteButton");
  command("type , please");
  runFrames(1);
  key("escape");
  EXPECT_FALSE(active("Canvas/NoteEntry"));
  EXPECT_EQ(EditorSession::editor().level().parkingZone->comment, "Back in slowly");
  EXPECT_EQ(findObjectByPath("ExitDialog"), nullptr);
  EXPECT_EQ(sceneName(), kLevelEditorSceneName);
}

// A checkpoint's tag field opens a picker of the tags the level carries; a pick is one edit.
TEST_F(LevelEditorSceneTest, TheTagPickerListsTheLevelsTagsAndSetsTheCheckpointsTag) {
  create();
  tap("Canvas/Palette1");  // Checkpoint
  find("Managers")->getComponent<LevelEditorControls>()->tapAt({0, 0, 10});
  tap("Canvas/Palette1");  // back to selecting: the new checkpoint's inspector
  runFrames(1);
  EXPECT_EQ(text("Canvas/InspectorChoice0/Label"), "Player");
  tap("Canvas/InspectorChoice0");
  const std::vector<std::string> tags = TagSelector::tagsInUse(*find("Level"));
  EXPECT_EQ(tags, (std::vector<std::string>{"ParkingSensor", "Player", "Untagged"}));
  for (std::size_t i = 0; i < tags.size(); ++i) {
    EXPECT_EQ(text("Canvas/InspectorTag" + std::to_string(i) + "/Label"), tags[i]);
  }
  EXPECT_FALSE(active("Canvas/InspectorTag3"));
  EXPECT_FALSE(active("Canvas/InspectorLabel0"));
  tap("Canvas/InspectorTag0");
  EXPECT_EQ(EditorSession::editor().checkpointTag(0), "ParkingSensor");
  EXPECT_EQ(text("Canvas/InspectorChoice0/Label"), "ParkingSensor");
  tap("Canvas/UndoButton");
  EXPECT_EQ(EditorSession::editor().checkpointTag(0), "Player");
}

// The default view looks down on (0, 15) from 60 m: the screen's centre is that point.
TEST_F(LevelEditorSceneTest, ATapPlacesThePalettesChoiceWhereTheFingerIsAndUndoTakesItBack) {
  create();
  const std::size_t before = props();
  tap("Canvas/Palette3");  // Cone
  stroke(640, 360, 640, 360);
  ASSERT_EQ(props(), before + 1);
  EXPECT_EQ(text("Canvas/Status").rfind("Cone at (0.0, 15.0)", 0), 0u) << text("Canvas/Status");
  tap("Canvas/UndoButton");
  EXPECT_EQ(props(), before);
  tap("Canvas/RedoButton");
  EXPECT_EQ(props(), before + 1);
}

TEST_F(LevelEditorSceneTest, DraggingTheSelectionMovesItInOneEditAndDraggingTheGroundPans) {
  create();
  tap("Canvas/Palette3");
  stroke(640, 360, 640, 360);
  tap("Canvas/Palette3");  // taps select again
  const float metresPerPixel = EditorSession::view().height * 2 * 0.46630765f / 720;  // tan 25°
  stroke(640, 360, 740, 360);
  const PropPlacement& cone = EditorSession::editor().level().props.back();
  EXPECT_NEAR(cone.position.x, 100 * metresPerPixel, 0.05f);
  EXPECT_NEAR(cone.position.z, 15.0f, 0.05f);
  tap("Canvas/UndoButton");
  EXPECT_NEAR(EditorSession::editor().level().props.back().position.x, 0.0f, 1e-4f);
  stroke(500, 500, 600, 500);  // on bare ground: the view follows the finger
  EXPECT_NEAR(EditorSession::view().x, -100 * metresPerPixel, 0.05f);
}

TEST_F(LevelEditorSceneTest, TwoFingersZoomByTheirSpreadAndPanByTheirMiddle) {
  create();
  const float height = EditorSession::view().height;
  auto fingers = [this](int a, int b, int y) {
    command("touch 1 " + std::to_string(a) + " " + std::to_string(y));
    command("touch 2 " + std::to_string(b) + " " + std::to_string(y));
    runFrames(1);
  };
  fingers(540, 740, 360);
  fingers(440, 840, 360);  // twice as far apart about the same middle
  EXPECT_NEAR(EditorSession::view().height, height / 2, 1e-3f);
  EXPECT_NEAR(EditorSession::view().x, 0.0f, 1e-3f);
  const float metresPerPixel = EditorSession::view().height * 2 * 0.46630765f / 720;
  fingers(540, 940, 360);  // both 100 px right: the ground follows them
  EXPECT_NEAR(EditorSession::view().x, -100 * metresPerPixel, 0.05f);
  command("lift 1");
  command("lift 2");
  runFrames(2);
  EXPECT_EQ(EditorSession::editor().level(), LevelEditor::blank());  // nothing was tapped
}

TEST_F(LevelEditorSceneTest, TestDrivePlaysTheLevelAsItStandsAndHomeComesBackToTheEditor) {
  create();
  tap("Canvas/Palette3");
  stroke(640, 360, 640, 360);
  const LevelLayout edited = EditorSession::editor().level();
  tap("Canvas/TestDriveButton");
  ASSERT_LT(runUntilScene(PrefsConstants::GAMEPLAY_SCENE_NAME(), 20.0), 20.0);
  ASSERT_NE(PlayedLevel::own(), nullptr);
  EXPECT_EQ(PlayedLevel::own()->layout, edited);
  runSeconds(0.5);
  tap("Canvas/ObjectivePanel/OkButton");
  tap("Canvas/Hud/PauseButton");
  tap("PauseCanvas/PauseScreen/HomeButton");
  ASSERT_LT(runUntilScene(kLevelEditorSceneName, 20.0), 20.0);
  EXPECT_EQ(EditorSession::editor().level(), edited);
  EXPECT_TRUE(EditorSession::editor().canUndo());
  runSeconds(0.3);
  EXPECT_EQ(text("Canvas/Status").rfind("Cone at (0.0, 15.0)", 0), 0u) << "the cone stays selected";
}

TEST_F(LevelEditorSceneTest, SaveKeepsTheLevelAmongMyLevelsWhereEditOpensItAgain) {
  create();
  tap("Canvas/Palette3");
  stroke(640, 360, 640, 360);
  tap("Canvas/SaveButton");
  ASSERT_EQ(MyLevels::ids().size(), 1u);
  const int id = MyLevels::ids()[0];
  const LevelLayout saved = EditorSession::editor().level();
  tap("Canvas/BackButton");
  ASSERT_LT(runUntilScene(PrefsConstants::LEVEL_SELECTION_SCENE_NAME(), 10.0), 10.0);
  runSeconds(0.3);
  tap("Canvas/LevelSelectionPanel/GameModesButton");
  tap("Canvas/GameModePanel/MyLevelsButton");
  tap("Canvas/MyLevelsPanel/EditButton");
  tap("Canvas/MyLevelsPanel/Levels/MyLevel" + std::to_string(id));
  ASSERT_LT(runUntilScene(kLevelEditorSceneName, 10.0), 10.0);
  runSeconds(0.3);
  EXPECT_EQ(LevelWriter::text(EditorSession::editor().level()), LevelWriter::text(saved));
  tap("Canvas/Palette4");  // Barrier
  stroke(500, 500, 500, 500);
  tap("Canvas/SaveButton");
  EXPECT_EQ(MyLevels::ids().size(), 1u);
  std::string error;
  EXPECT_EQ(MyLevels::load(id, error)->props.size(), saved.props.size() + 1);
}

// Copy puts the saved level's code on the clipboard once it passed Check; Paste keeps the level
// of a code (or of a link holding one) and edits it; a bad code changes nothing.
TEST_F(LevelEditorSceneTest, CopyAndPasteCarryALevelThroughItsShareCode) {
  create();
  tap("Canvas/CopyCodeButton");
  EXPECT_EQ(text("Canvas/Message"), "Save the level before sharing it");
  tap("Canvas/SaveButton");
  const int id = *EditorSession::id();
  tap("Canvas/CopyCodeButton");
  EXPECT_EQ(text("Canvas/Message").rfind("Check this level first", 0), 0u);
  MyLevels::markChecked(id);
  tap("Canvas/CopyCodeButton");
  std::string error;
  EXPECT_EQ(engine::Clipboard::text(), *MyLevels::shareCode(id, error));

  LevelLayout shared = LevelEditor::blank();
  shared.name = "From a friend";
  engine::Clipboard::setText("https://example.org/#level=" + LevelShare::code(shared));
  tap("Canvas/PasteCodeButton");
  EXPECT_EQ(MyLevels::ids().size(), 2u);
  EXPECT_EQ(EditorSession::editor().level().name, "From a friend");
  EXPECT_EQ(EditorSession::id(), MyLevels::ids().back());

  engine::Clipboard::setText("not a code");
  tap("Canvas/PasteCodeButton");
  EXPECT_EQ(text("Canvas/Message").rfind("This code can't be opened: ", 0), 0u);
  EXPECT_EQ(MyLevels::ids().size(), 2u);
  EXPECT_EQ(EditorSession::editor().level().name, "From a friend");
}

// Check shows the worker's proposal; Use times sets it as one edit, saves the level and marks it
// checked, so its code can be copied.
TEST_F(LevelEditorSceneTest, CheckProposesTimesAndUseTimesSetsThemAndLetsTheLevelBeShared) {
  auto checker = std::make_shared<GivenVerdict>(fairIn(40, 30, 20));
  LevelChecker::install(checker);
  create();
  tap("Canvas/CheckButton");
  runFrames(2);
  ASSERT_EQ(checker->checked, std::vector<std::string>{LevelWriter::text(LevelEditor::blank())});
  EXPECT_EQ(text("Canvas/CheckResult/Text"), "Fair: 40.0 s, stars 30.0 / 20.0 s\nMeasured on 21 drives");
  tap("Canvas/UseTimesButton");
  const LevelLayout& level = EditorSession::editor().level();
  EXPECT_EQ(level.levelTime, 40.0f);
  EXPECT_EQ(level.stars, (StarTimes{30.0f, 20.0f}));
  ASSERT_TRUE(EditorSession::id());
  EXPECT_TRUE(MyLevels::checked(*EditorSession::id()));
  tap("Canvas/CopyCodeButton");
  EXPECT_EQ(text("Canvas/Message").rfind("Share code copied", 0), 0u) << text("Canvas/Message");
  tap("Canvas/UndoButton");
  EXPECT_EQ(EditorSession::editor().level(), LevelEditor::blank());
}

// Without driving: a checkpoint in a wall, a level edited since its check, no checker at all.
TEST_F(LevelEditorSceneTest, CheckSaysWhyALevelIsUnfairOrWhyItCantBeUsed) {
  create();
  tap("Canvas/CheckButton");
  EXPECT_EQ(text("Canvas/CheckResult/Text"), EditorCheckPanel::kNoChecker);
  auto checker = std::make_shared<GivenVerdict>(fairIn(40, 30, 20));
  LevelChecker::install(checker);
  tap("Canvas/Palette1");  // Checkpoint, on the start's 10 m ahead
  stroke(640, 360, 640, 360);
  tap("Canvas/Palette5");  // Brick wall, across it
  stroke(640, 360, 640, 360);
  tap("Canvas/CheckButton");
  EXPECT_EQ(text("Canvas/CheckResult/Text"), "Unfair: Checkpoint 1 is inside a brick wall.");
  EXPECT_TRUE(checker->checked.empty());
  EXPECT_FALSE(active("Canvas/UseTimesButton"));
  tap("Canvas/UndoButton");
  tap("Canvas/CheckButton");
  runFrames(2);
  tap("Canvas/Palette3");  // a cone after the check
  stroke(640, 200, 640, 200);
  tap("Canvas/UseTimesButton");
  EXPECT_EQ(text("Canvas/CheckResult/Text"), "The level changed since its check: check it again");
  EXPECT_EQ(EditorSession::editor().level().levelTime, LevelEditor::blank().levelTime);
  EXPECT_FALSE(EditorSession::id());
}

// Held across, the palette shows a page at a time; the chosen entry's page shows again after the
// phone turns upright (every entry) and back.
TEST_F(LevelEditorSceneTest, AcrossAPhoneThePalettePagesAndKeepsTheChosenEntrysPageThroughATurn) {
  engine::Screen::setSize(844, 390);
  create();
  ASSERT_TRUE(active("Canvas/PaletteMore"));
  EXPECT_TRUE(active("Canvas/Palette7"));
  EXPECT_FALSE(active("Canvas/Palette8"));
  tap("Canvas/PaletteMore");
  tap("Canvas/Palette15");  // Scenery, on the second page
  EXPECT_FALSE(active("Canvas/Palette7"));
  engine::Screen::setSize(390, 844);
  runFrames(2);
  EXPECT_FALSE(active("Canvas/PaletteMore"));
  EXPECT_TRUE(active("Canvas/Palette0"));
  EXPECT_TRUE(active("Canvas/Palette15"));
  engine::Screen::setSize(844, 390);
  runFrames(2);
  EXPECT_TRUE(active("Canvas/Palette15"));
  EXPECT_FALSE(active("Canvas/Palette0"));
  tap("Canvas/PaletteMore");  // from the last page back to the first
  EXPECT_TRUE(active("Canvas/Palette0"));
}

struct EditorScreen {
  int width, height;  // pixels, one a point
  bool phone;
  int inset = 0;  // pixels on every edge: a notch and rounded corners
};

// Every button and line of the editor sits in the screen's safe area, off the banner and off each
// other, and a phone's buttons are a finger wide; held across, the palette's pages each do too.
TEST_F(LevelEditorSceneTest, LaysOutClearOfEachOtherAndTheBannerWithFingerSizedButtonsOnPhones) {
  LevelChecker::install(std::make_shared<GivenVerdict>(fairIn(40, 30, 20)));  // Check's result shows too
  for (const EditorScreen screen :
       {EditorScreen{1280, 720, false}, EditorScreen{390, 844, true}, EditorScreen{844, 390, true},
        EditorScreen{390, 844, true, 47}, EditorScreen{844, 390, true, 47}, EditorScreen{360, 800, true, 47},
        EditorScreen{800, 360, true, 47}}) {
    const std::string where = std::to_string(screen.width) + "x" + std::to_string(screen.height) + " inset " +
                              std::to_string(screen.inset);
    engine::Screen::setSize(screen.width, screen.height);
    engine::Screen::setSafeInsets({screen.inset, screen.inset, screen.inset, screen.inset});
    open(PrefsConstants::MAIN_MENU_SCENE_NAME());
    runSeconds(3.0);  // the banner is up
    ASSERT_TRUE(active("AdOverlay/Banner"));
    openLevelEditor(LevelEditor::blank(), std::nullopt);
    ASSERT_LT(runUntilScene(kLevelEditorSceneName, 10.0), 10.0);
    runSeconds(0.5);
    tap("Canvas/CheckButton");
    runFrames(2);
    ASSERT_TRUE(active("Canvas/UseTimesButton"));
    const engine::Rect banner = find("AdOverlay/Banner")->getComponent<engine::RectTransform>()->screenRect();
    // Checks what shows now, at least `least` elements, in `state` of the editor.
    auto check = [&](const std::string& state, std::size_t least) {
      const std::string at = where + ", " + state;
      std::vector<std::pair<std::string, engine::Rect>> shown;
      const engine::Transform& canvas = find("Canvas")->transform();
      for (int i = 0; i < canvas.childCount(); ++i) {
        const engine::GameObject& element = canvas.child(i)->gameObject();
        if (element.activeInHierarchy()) shown.emplace_back(element.name(), element.getComponent<engine::RectTransform>()->screenRect());
      }
      ASSERT_GE(shown.size(), least) << at;
      auto apart = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      };
      for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& [name, r] = shown[i];
        EXPECT_TRUE(apart(r, banner)) << at << ": " << name << " under the banner";
        const auto inset = static_cast<float>(screen.inset);
        EXPECT_TRUE(r.x >= inset - 0.5f && r.y >= inset - 0.5f &&
                    r.x + r.width <= static_cast<float>(screen.width) - inset + 0.5f &&
                    r.y + r.height <= static_cast<float>(screen.height) - inset + 0.5f)
            << at << ": " << name << " leaves the safe area";
        if (screen.phone && find("Canvas/" + name)->getComponent<engine::Button>()) {
          EXPECT_GE(std::min(r.width, r.height), 44.0f) << at << ": " << name;
        }
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
          EXPECT_TRUE(apart(r, shown[j].second)) << at << ": " << name << " on " << shown[j].first;
        }
      }
    };
    check("palette", 20);
    if (active("Canvas/PaletteMore")) {
      EXPECT_FALSE(active("Canvas/Palette15")) << where;
      tap("Canvas/PaletteMore");
      ASSERT_TRUE(active("Canvas/Palette15")) << where;
      EXPECT_FALSE(active("Canvas/Palette0")) << where;
      check("palette's second page", 20);
      tap("Canvas/PaletteMore");
      EXPECT_TRUE(active("Canvas/Palette0")) << where;
    }
    // The inspector where the palette was: the start's, with the most fields.
    find("Managers")->getComponent<LevelEditorControls>()->tapAt({0, 0, 0});
    runFrames(1);
    ASSERT_TRUE(active("Canvas/InspectorMore3")) << where;
    check("inspector", 20);
    tap("Canvas/InspectorNoteButton");
    ASSERT_TRUE(active("Canvas/NoteDone")) << where;
    runFrames(1);  // Check's panel steps aside for the typing
    EXPECT_FALSE(active("Canvas/CheckResult")) << where;
    check("typing a note", 20);
    tap("Canvas/NoteCancel");
    EditorSession::editor().placeCheckpoint({0, 0, 10});
    find("Managers")->getComponent<LevelEditorControls>()->tapAt({0, 0, 10});
    runFrames(1);
    tap("Canvas/InspectorChoice0");
    ASSERT_TRUE(active("Canvas/InspectorTagCancel")) << where;
    check("picking a tag", 15);
  }
  engine::Screen::setSafeInsets({});
}

}  // namespace
