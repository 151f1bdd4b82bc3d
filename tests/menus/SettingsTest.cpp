/*
 * Drives the settings screen through the running menus and checks what a tap changes: the stored
 * prefs, the label in the row, and the platform or level state behind them. Tests reach the screen
 * from the main menu or the pause screen, tap controls by object path, and run frames where the
 * menus react later than the tap. The prefs are the shared state: tests also write to them
 * directly, to plant progress or an unreadable value, before looking at how the game responds.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/ObjectPath.h"
#include "foundation/VolumeSettings.h"
#include "foundation/PrefsConstants.h"
#include "level/CarControls.h"
#include "menus/MenuFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/vehicle/VehicleSettings.h"

namespace menus_test {
namespace {

using Ravelin::PrefsConstants;

const std::string kScreen = "SettingsCanvas/SettingsScreen";

class SettingsTest : public MenuFixture {
 protected:
  // Opens the settings screen from the main menu.
  void openFromMainMenu() {
    // Has to be set before the menu opens. Without this key the main menu brings up
    // WelcomeBonusDialog, as the end of the reset test shows.
    prefs().setInt(PrefsConstants::WELCOME_BONUS_CLAIMED, 1);
    open("MainMenu");
    tap("Canvas/MainPanel/SettingsButton");
    command("frames 10");  // the menu button acts at the top of its pop
    ASSERT_TRUE(active(kScreen));
  }
  // Reads what a row displays. Rows come in two shapes: the volumes have a plain Value text
  // between their buttons, while the others show the value as the label of the button that changes
  // it. The lookup for Value decides which one is read.
  std::string value(const std::string& row) {
    const std::string base = kScreen + "/" + row;
    return findObjectByPath(base + "/Value") ? text(base + "/Value") : text(base + "/ValueButton/Label");
  }
};

// One press of each setting: stored at once, shown at once.
struct SettingCase {
  const char* name;
  const char* button;  // under the screen
  const char* row;
  std::string shown;
  const char* key;
  // Ignored when storedText is set, so the volume cases just pass 0.
  int storedInt;  // for int keys
  // Null marks an int setting. The test picks the typed getter from this, since volumes are stored
  // as text such as "0.9".
  const char* storedText;  // for the volumes
  friend void PrintTo(const SettingCase& c, std::ostream* os) { *os << c.name; }
};

class SettingRowTest : public SettingsTest, public testing::WithParamInterface<SettingCase> {};

TEST_P(SettingRowTest, OnePressIsStoredAndShownAtOnce) {
  const SettingCase& c = GetParam();
  openFromMainMenu();
  tap(kScreen + "/" + c.row + "/" + c.button);
  EXPECT_EQ(value(c.row), c.shown);
  // The fallbacks "absent" and -1 match no expected value in the table, so a key that was not
  // written fails the check instead of passing by chance.
  if (c.storedText) {
    EXPECT_EQ(prefs().getString(c.key, "absent"), c.storedText);
  } else {
    EXPECT_EQ(prefs().getInt(c.key, -1), c.storedInt);
  }
  EXPECT_EQ(clicks(), 2) << "the menu button's and this one's";
}

// Each case is one press away from the default. MusicDown starts at 100%, so a press gives "90%"
// on screen and "0.9" in the prefs; Controls moves from scheme 0 to 1, shown as "Steering wheel".
INSTANTIATE_TEST_SUITE_P(
    Rows, SettingRowTest,
    testing::Values(
        SettingCase{"MusicDown", "DownButton", "MusicRow", "90%", "MusicVolume", 0, "0.9"},
        SettingCase{"EffectsDown", "DownButton", "EffectsRow", "90%", "EffectsVolume", 0, "0.9"},
        SettingCase{"Controls", "ValueButton", "ControlsRow", "Steering wheel", "LastCarControls",
                    1, nullptr},
        SettingCase{"Animations", "ValueButton", "AnimationsRow", "On",
                    "SHOW_UI_ANIMATION_RAVELIN", 1, nullptr},
        SettingCase{"Graphics", "ValueButton", "GraphicsRow", "Low", "GraphicsQuality", 0, nullptr},
        SettingCase{"Ghost", "ValueButton", "GhostRow", "Off", "GhostEnabled", 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, VolumesStepByTenthsAndStayWithinNoneAndFull) {
  openFromMainMenu();
  tap(kScreen + "/MusicRow/UpButton");
  EXPECT_EQ(value("MusicRow"), "100%");
  // Ten presses take 100% down to 0%; the last two must change nothing.
  for (int i = 0; i < 12; ++i) tap(kScreen + "/MusicRow/DownButton");
  EXPECT_EQ(value("MusicRow"), "0%");
  EXPECT_FLOAT_EQ(Ravelin::VolumeSettings::music(), 0.0f);
  // Planted after the row has reached 0, so a result of 1 can only come from how the bad text is
  // handled, not from the volume that was set before.
  prefs().setString(PrefsConstants::MUSIC_VOLUME, "loud");
  EXPECT_FLOAT_EQ(Ravelin::VolumeSettings::music(), 1.0f) << "unreadable: the default";
}

TEST_F(SettingsTest, FullscreenIsOfferedOnlyWhereAWindowCanDoIt) {
  openFromMainMenu();
  EXPECT_FALSE(active(kScreen + "/FullScreenRow"));
  // Support changes here while the screen is closed, which covers the row's state on opening. The
  // next test withdraws it with the screen still open.
  tap(kScreen + "/BackButton");
  engine::Screen::setFullScreenSupported(true);
  tap("Canvas/MainPanel/SettingsButton");
  command("frames 10");
  ASSERT_TRUE(active(kScreen + "/FullScreenRow"));
  tap(kScreen + "/FullScreenRow/ValueButton");
  EXPECT_TRUE(engine::Screen::fullScreen());
  EXPECT_EQ(prefs().getInt(PrefsConstants::FULLSCREEN, -1), 1);
  EXPECT_EQ(value("FullScreenRow"), "On");
}

// A browser switches fullscreen only within the tap's own event: the screen marks its switch for
// the page each frame it can be tapped, and follows the platform as it changes its mind.
TEST_F(SettingsTest, TheFullscreenRowMarksItsSwitchWhileItCanBeTappedAndFollowsThePlatform) {
  engine::Screen::setFullScreenSupported(true);
  openFromMainMenu();
  const auto* button = findObjectByPath(kScreen + "/FullScreenRow/ValueButton")->getComponent<engine::RectTransform>();
  // Taking the mark also clears it. This call drops what the opening frames left behind, so the
  // rectangle read below comes from the single frame in between.
  engine::Screen::takeFullScreenSwitch();
  command("frames 1");
  EXPECT_EQ(engine::Screen::takeFullScreenSwitch(), button->screenRect());
  EXPECT_EQ(engine::Screen::takeFullScreenSwitch(), engine::Rect{}) << "each mark lasts one frame";

  // Sets the platform state without touching the row, so the label can turn to "On" only if the
  // screen reads the platform again during the frame.
  engine::Screen::setFullScreen(true);  // the page went fullscreen on the tap itself
  command("frames 1");
  EXPECT_EQ(value("FullScreenRow"), "On");

  tap(kScreen + "/ResetButton");
  // Clears the last mark made before the dialog opened; otherwise it would be mistaken for one
  // made underneath the dialog.
  engine::Screen::takeFullScreenSwitch();
  command("frames 1");
  EXPECT_EQ(engine::Screen::takeFullScreenSwitch(), engine::Rect{}) << "under the reset confirmation";
  tap("ResetProgressDialog/Panel/NoButton");

  engine::Screen::setFullScreenSupported(false);  // a phone's screen, as the browser now reports
  command("frames 1");
  EXPECT_FALSE(active(kScreen + "/FullScreenRow"));
  EXPECT_EQ(engine::Screen::takeFullScreenSwitch(), engine::Rect{});
}

// Plants progress and settings side by side, answers No and then Yes, and checks that only the
// progress keys are gone. Keys are planted after the menu is open, so opening it cannot alter
// them.
TEST_F(SettingsTest, ResetProgressClearsProgressOnlyAfterConfirmingAndKeepsTheSettings) {
  openFromMainMenu();
  prefs().setInt(PrefsConstants::TOTAL_COINS, 4200);
  prefs().setInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, 6);
  prefs().setInt("UnlockedVehicle2", 1);
  prefs().setInt("BestTime3", 41000);  // another subsystem's progress
  prefs().setString(PrefsConstants::MUSIC_VOLUME, "0.3");
  prefs().setInt(PrefsConstants::GRAPHICS_QUALITY, 0);
  prefs().setInt(PrefsConstants::IMAGE_NAME, 7);  // captures go on numbering, never overwrite

  tap(kScreen + "/ResetButton");
  ASSERT_TRUE(active("ResetProgressDialog"));
  tap("ResetProgressDialog/Panel/NoButton");
  EXPECT_FALSE(active("ResetProgressDialog"));
  EXPECT_EQ(prefs().getInt(PrefsConstants::TOTAL_COINS, -1), 4200) << "kept without confirming";

  tap(kScreen + "/ResetButton");
  tap("ResetProgressDialog/Panel/YesButton");
  // WELCOME_BONUS_CLAIMED was set by openFromMainMenu. Its removal is what lets the welcome dialog
  // appear again at the end of this test.
  for (const char* gone : {PrefsConstants::TOTAL_COINS, PrefsConstants::UNLOCKED_LEVELS_COUNT,
                           "UnlockedVehicle2", "BestTime3", PrefsConstants::WELCOME_BONUS_CLAIMED}) {
    EXPECT_FALSE(prefs().hasKey(gone)) << gone;
  }
  EXPECT_EQ(prefs().getString(PrefsConstants::MUSIC_VOLUME, ""), "0.3");
  EXPECT_EQ(prefs().getInt(PrefsConstants::GRAPHICS_QUALITY, -1), 0);
  EXPECT_EQ(prefs().getInt(PrefsConstants::IMAGE_NAME, -1), 7);
  EXPECT_EQ(log.count("Progress reset"), 1);
  // Loading is awaited first because the test already stands in MainMenu: a wait for MainMenu
  // alone could be met by the scene that was open before the reset.
  EXPECT_LE(runUntilScene("Loading", 0.1), 0.1);
  EXPECT_LE(runUntilScene("MainMenu", 3), 3) << "the menus show the fresh start";
  runFrames(2);
  EXPECT_TRUE(active("WelcomeBonusDialog"));
}

// From the pause screen: a new scheme reaches the level's controls at once, and closing the
// settings leaves the game paused.
TEST_F(SettingsTest, FromThePauseScreenTheControlsChangeAtOnceAndTheGameStaysPaused) {
  open("GamePlay");
  tap("Canvas/ObjectivePanel/OkButton");
  tap("Canvas/Hud/PauseButton");
  tap("PauseCanvas/PauseScreen/SettingsButton");
  ASSERT_TRUE(active(kScreen));
  tap(kScreen + "/ControlsRow/ValueButton");
  // The same press has to arrive in three places: the level's controls, the vehicle settings and
  // the prefs.
  EXPECT_EQ(CarControls::Instance()->currentControl, 1);
  EXPECT_TRUE(engine::VehicleSettings::instance().steeringWheel());
  EXPECT_EQ(prefs().getInt(PrefsConstants::LAST_CAR_CONTROLS, -1), 1);
  // Press and release each get a frame of their own, so the game sees the key go down and come up.
  command("press back");
  command("frames 1");
  command("release back");
  command("frames 1");
  EXPECT_FALSE(active(kScreen)) << "back closes the settings first";
  EXPECT_TRUE(active("PauseCanvas/PauseScreen"));
  // Pausing slows game time to a hundredth instead of stopping it, so this is the value to expect
  // while paused.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.01f);
}

}  // namespace
}  // namespace menus_test
