/*
 * Plays whole scenes through text commands and checks what one press of the back key closes, opens
 * or leaves alone. A table row gives a scene, the commands that open something on it and the state
 * expected afterwards; one parameterised test replays the row, proves the dialog is there, presses
 * back and compares panels, time scale and volume. Further tests carry on from the press: Yes and
 * No in the exit dialog over a held game, and the no-internet dialog. Preferences are written
 * before a scene opens, so that it starts with them in place.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/ObjectPath.h"
#include "menus/MenuFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"

namespace menus_test {
namespace {

using engine::AudioListener;
using engine::Time;

// What one press of the back key does with a dialog or panel open.
struct BackCase {
  // Also becomes the last part of the test's name, so it has to be unique in the table and hold
  // nothing but letters, digits and underscores.
  const char* name;
  const char* scene;
  std::vector<std::string> opening;  // commands that open the dialog or panel
  const char* closes;                // what back closes; null: nothing closes
  const char* stays;                 // what stays open; null: nothing to check
  bool exitDialog;                   // whether back opened the exit dialog
  // Expected after the press: 0.01 in the rows that end with the exit dialog open, 1 in the
  // others.
  float timeScale;
  // Expected after the press: 0 only in the row that starts from the pause screen, which has
  // already silenced the game.
  float volume;
  // Last and with a default, so that only the welcome bonus row has to spell it out.
  bool welcomeBonusClaimed = true;
  friend void PrintTo(const BackCase& c, std::ostream* os) { *os << c.name; }
};

// Press and release each get a frame of their own, so a second run of these lines is a new press
// and not one long hold. The table also uses the list as an opening.
const std::vector<std::string> kPressBack = {"press back", "frames 1", "release back", "frames 1"};
const std::string kObjectiveOk = "tap Canvas/ObjectivePanel/OkButton";

class BackKeyTest : public MenuFixture {
 protected:
  void pressBack() {
    for (const std::string& line : kPressBack) command(line);
  }
  void run(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) command(line);
  }
  // Whether `path` is open: it exists (a closed copy is destroyed) and is active.
  static bool isOpen(const char* path) {
    // A panel under an inactive parent counts as closed too, as the whole hierarchy is asked and
    // not just the object's own flag.
    engine::GameObject* object = findObjectByPath(path);
    return object && object->activeInHierarchy();
  }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one the fixture already has.
class BackKeyTableTest : public BackKeyTest, public testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTableTest, BackClosesTheTopmostDialogOrPanelElseOpensTheExitDialog) {
  const BackCase& c = GetParam();
  // Unclaimed, the main menu starts with the welcome bonus dialog open, which back neither closes
  // nor covers with the exit dialog.
  prefs().setInt("WelcomeBonusClaimed", c.welcomeBonusClaimed ? 1 : 0);
  prefs().setInt("RateUsDialogCount", 1);  // the result screen asks
  open(c.scene);
  run(c.opening);
  // The ASSERTs guard the checks after the press: with a mistyped path or an opening that did
  // nothing, "not open afterwards" would pass without back having closed anything.
  if (c.closes) {
    ASSERT_TRUE(isOpen(c.closes)) << "not opened";
  }
  if (c.stays) {
    ASSERT_TRUE(isOpen(c.stays)) << "not opened";
  }

  pressBack();
  if (c.closes) {
    EXPECT_FALSE(isOpen(c.closes)) << c.closes;
  }
  if (c.stays) {
    EXPECT_TRUE(isOpen(c.stays)) << c.stays;
  }
  // Checked for every row, so a press that closes a panel and goes on to open the exit dialog as
  // well fails here.
  EXPECT_EQ(isOpen("ExitDialog"), c.exitDialog);
  EXPECT_FLOAT_EQ(Time::timeScale(), c.timeScale);
  EXPECT_FLOAT_EQ(AudioListener::volume(), c.volume);
  EXPECT_EQ(log.errorCount(), 0);
}

// Back takes away one layer per press. In FreeModeNotice two taps open the game mode panel and
// then the notice; back closes the notice and the panel below must still be open. In
// ExitDialogAsItsNo the opening is itself a back press, so the test's own press is the second one
// and closes the dialog the first one opened.
INSTANTIATE_TEST_SUITE_P(
    Table, BackKeyTableTest,
    testing::Values(
        BackCase{"NothingOpen", "LevelSelection", {}, nullptr, nullptr, true, 0.01f, 1},
        BackCase{"ExitDialogAsItsNo", "LevelSelection", kPressBack, "ExitDialog", nullptr, false,
                 1, 1},
        BackCase{"PurchaseDialog", "Garage", {"tap Canvas/NextButton", "tap Canvas/PurchaseButton"},
                 "PurchaseDialog", nullptr, false, 1, 1},
        BackCase{"NotEnoughCoins",
                 "Garage",
                 {"tap Canvas/NextButton", "tap Canvas/PurchaseButton",
                  "tap PurchaseDialog/Panel/YesButton"},
                 "NotEnoughCoinsDialog",
                 nullptr,
                 false,
                 1,
                 1},
        BackCase{"PaintPanel", "Garage", {"tap Canvas/PaintButton"}, "Canvas/ColorPicker", nullptr,
                 false, 1, 1},
        BackCase{"GameModesPanel", "LevelSelection",
                 {"tap Canvas/LevelSelectionPanel/GameModesButton"}, "Canvas/GameModePanel",
                 nullptr, false, 1, 1},
        BackCase{"FreeModeNotice",
                 "LevelSelection",
                 {"tap Canvas/LevelSelectionPanel/GameModesButton",
                  "tap Canvas/GameModePanel/FreeModeButton"},
                 "NoticeScreen",
                 "Canvas/GameModePanel",
                 false,
                 1,
                 1},
        BackCase{"RateUs", "GameComplete", {}, "RateUsDialog", "Canvas/LevelCompleteScreen", false,
                 1, 1},
        BackCase{"SettingsScreen", "MainMenu",
                 {"tap Canvas/MainPanel/SettingsButton", "frames 10"},
                 "SettingsCanvas/SettingsScreen", nullptr, false, 1, 1},
        BackCase{"ResetProgressDialog",
                 "MainMenu",
                 {"tap Canvas/MainPanel/SettingsButton", "frames 10",
                  "tap SettingsCanvas/SettingsScreen/ResetButton"},
                 "ResetProgressDialog",
                 "SettingsCanvas/SettingsScreen",
                 false,
                 1,
                 1},
        BackCase{"WelcomeBonusHasNoClose", "MainMenu", {}, nullptr, "WelcomeBonusDialog", false, 1,
                 1, false},
        BackCase{"PauseScreenGetsTheExitDialogOnTop",
                 "GamePlay",
                 {kObjectiveOk, "tap Canvas/Hud/PauseButton"},
                 nullptr,
                 "PauseCanvas/PauseScreen",
                 true,
                 0.01f,
                 0},
        BackCase{"ObjectiveGetsTheExitDialogOnTop", "GamePlay", {}, nullptr,
                 "Canvas/ObjectivePanel", true, 0.01f, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Pause, back, Yes: home at normal speed and full volume, not silent for the rest of the run.
TEST_F(BackKeyTest, PauseThenBackThenYesLeavesAtNormalSpeedAndFullVolume) {
  open("GamePlay");
  // GamePlay starts with the objective panel open, so its OK comes first; only then is the drive
  // running and the pause button of use.
  run({kObjectiveOk, "tap Canvas/Hud/PauseButton"});
  pressBack();
  tap("ExitDialog/Panel/YesButton");
  // Both values are checked before the scene changes, and the volume again in the main menu, so
  // neither the dialog nor the loading on the way may leave the game silent.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_LE(runUntilScene("MainMenu", 2.5), 2.5);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

// Back, No over the pause screen or the objective: exactly as before the dialog, so the
// countdown stays where it was instead of running on behind the panel.
struct NoCase {
  const char* name;
  std::vector<std::string> opening;
  const char* panel;
  // The volume from before the dialog, which No has to leave as it was: 0 under the pause screen,
  // 1 under the objective.
  float volume;
  friend void PrintTo(const NoCase& c, std::ostream* os) { *os << c.name; }
};

class BackThenNoTest : public BackKeyTest, public testing::WithParamInterface<NoCase> {};

TEST_P(BackThenNoTest, NoReturnsToThePausedStateBeforeTheDialog) {
  const NoCase& c = GetParam();
  open("GamePlay");
  run(c.opening);
  // Read before the press, so that the comparison at the end covers opening the dialog, closing it
  // and the wait.
  const std::string countdown = text("Canvas/Hud/TimerText");
  pressBack();
  tap("ExitDialog/Panel/NoButton");
  // Long enough for a countdown at normal speed to show another value. At a time scale of 0.01, 3
  // seconds shrink to 0.03.
  runSeconds(3.0);
  EXPECT_TRUE(isOpen(c.panel));
  EXPECT_FALSE(isOpen("ExitDialog"));
  // Not 1, which the same No gives in level selection: here the game was already held before the
  // dialog opened.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), c.volume);
  EXPECT_EQ(text("Canvas/Hud/TimerText"), countdown);

  pressBack();
  EXPECT_TRUE(isOpen("ExitDialog")) << "the next back opens a new dialog";
}

INSTANTIATE_TEST_SUITE_P(
    Panels, BackThenNoTest,
    testing::Values(NoCase{"Pause", {kObjectiveOk, "tap Canvas/Hud/PauseButton"},
                           "PauseCanvas/PauseScreen", 0},
                    NoCase{"Objective", {}, "Canvas/ObjectivePanel", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The no-internet dialog lies over everything; back puts it away, and the outage shows no second
// one until the network has come back.
TEST_F(BackKeyTest, BackPutsTheNoInternetDialogAway) {
  // Keeps the welcome bonus dialog out of the main menu, so the no-internet dialog is the only one
  // in play.
  prefs().setInt("WelcomeBonusClaimed", 1);
  open("StartupLoading");
  ASSERT_LE(runUntilScene("MainMenu", 10), 10);
  command("network none");
  command("frames 2");
  ASSERT_TRUE(isOpen("NoInternetDialog"));
  pressBack();
  EXPECT_FALSE(isOpen("NoInternetDialog"));
  // The press is used up by the no-internet dialog and doesn't reach through to the exit dialog.
  EXPECT_FALSE(isOpen("ExitDialog"));
  // The network is still down, so these frames give a second dialog the chance to appear.
  command("frames 10");
  EXPECT_FALSE(isOpen("NoInternetDialog"));
}

}  // namespace
}  // namespace menus_test
