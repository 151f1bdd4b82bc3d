/*
 * Exercises the main menu scene in two ways: taps on its canvas buttons by object path, and clicks
 * on the developer buttons of the immediate-mode GUI by label. Results are read back from the
 * preferences, the log, the opened URLs and the current scene. Canvas buttons act a few frames
 * after the tap, so tests run frames before they look. The developer buttons exist only when the
 * test-build flag is set, which the tests do before opening the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutomationCommand.h"
#include "app/ObjectPath.h"
#include "foundation/GameSettings.h"
#include "menus/MainMenuButtonHandler.h"
#include "menus/MenuFixture.h"
#include "platform/device/Application.h"
#include "platform/device/UrlOpener.h"
#include "platform/ui/GuiModule.h"

namespace menus_test {
namespace {

using engine::GuiModule;
using Ravelin::MainMenuButtonHandler;

const std::string kMenu = "Canvas/MainPanel/";

class MainMenuTest : public MenuFixture {
 protected:
  // Builds the same "gui <label>" command a script would hold and runs it through the session. The
  // result is false when no button with that label is drawn, which the regular-build test relies
  // on.
  bool clickGui(const std::string& label) {
    AutomationCommand gui;
    AutomationCommand::parse("gui " + label, 1, gui);
    std::string error;
    return session->run(gui, error);
  }
  // Runs frames until the popping menu button acts (it acts at the top of its pop).
  void runUntilPopActs(const std::string& key) {
    // Stops at the first frame that stores the key, so the caller can check the state right after
    // the action. A key that is already stored ends the loop before any frame runs, so use it only
    // for keys the test hasn't set. Ten frames is the limit if the button never acts.
    for (int frame = 0; frame < 10 && !prefs().hasKey(key); ++frame) runFrames(1);
  }
  // Reads the labels in the order the elements were drawn, so tests can compare both the set and
  // the sequence. At least one frame must have run since the scene opened.
  std::vector<std::string> guiLabels() {
    std::vector<std::string> labels;
    for (const auto& e : GuiModule::current()->elements()) labels.push_back(e.text);
    return labels;
  }
};

class MenuSceneChangeTest
    : public MainMenuTest,
      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(MenuSceneChangeTest, PlayAndGarageMarkStartUpAndGoThroughTheLoadingScene) {
  open("MainMenu");
  tap(kMenu + GetParam().first);
  runUntilPopActs("SceneToLoad");
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), GetParam().second);
  EXPECT_EQ(log.count("Show Start up AD"), 1);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(sceneName(), "Loading") << "loaded at the end of the frame that acted";
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuSceneChangeTest,
                         testing::Values(std::pair{"PlayButton", "LevelSelection"},
                                         std::pair{"GarageButton", "Garage"}));

TEST_F(MainMenuTest, InAnotherSceneThePlayButtonSkipsTheStartUpMarkButStillMovesOn) {
  // The handler sits alone in a scene with another name. The test calls it directly, as there is
  // no button to tap, and shows that the start-up mark depends on the scene while the move to the
  // loading scene doesn't.
  engine().registerScene(
      "Menu2", [] { engine::GameObject::create("Menu").addComponent<MainMenuButtonHandler>(); });
  open("Menu2");
  findObjectByPath("Menu")->getComponent<MainMenuButtonHandler>()->startLevelSelection();
  EXPECT_EQ(log.count("Show Start up AD"), 0);
  runFrames(1);
  EXPECT_EQ(sceneName(), "Loading");
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), "LevelSelection");
}

TEST_F(MainMenuTest, TheLinkButtonsOpenTheirPagesAndClick) {
  open("MainMenu");
  tap(kMenu + "MoreGamesButton");
  tap(kMenu + "PrivacyPolicyButton");
  tap(kMenu + "RateUsButton");
  command("wait 0.1");  // the buttons act at the top of their pops
  // The order matters here: the pages must open in the order of the taps, with the store link
  // built from the application's own identifier.
  EXPECT_EQ(engine::UrlOpener::openedUrls(),
            (std::vector<std::string>{MainMenuButtonHandler::moreAppsUrl(),
                                      MainMenuButtonHandler::privacyPolicyUrl(),
                                      "market://details?id=" + engine::Application::identifier()}));
  EXPECT_FALSE(MainMenuButtonHandler::moreAppsUrl().empty());
  EXPECT_FALSE(MainMenuButtonHandler::privacyPolicyUrl().empty());
  EXPECT_EQ(clicks(), 3);
  runFrames(1);
  EXPECT_EQ(sceneName(), "MainMenu");
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(MainMenuTest, ARegularBuildDrawsNoDeveloperPanel) {
  open("MainMenu");
  runFrames(1);
  EXPECT_TRUE(guiLabels().empty());
  EXPECT_FALSE(clickGui("Delete Pref"));
  EXPECT_FALSE(clickGui("Coins Gift"));
}

TEST_F(MainMenuTest, ATestBuildDrawsTheDeveloperButtonsStackedFromTheTopLeft) {
  Ravelin::GameSettings::SetIsTestBuild(true);
  open("MainMenu");
  runFrames(1);
  // The scene adds the log console's button below the handler's three.
  EXPECT_EQ(guiLabels(), (std::vector<std::string>{"Delete Pref", "Coins Gift", "Unlock Levels",
                                                   "Log Console"}));
  const auto& drawn = GuiModule::current()->elements();
  // Only the vertical order is fixed, with the first button at the very top; sizes and gaps may
  // change without breaking the test.
  EXPECT_EQ(drawn[0].rect.y, 0.0f);
  EXPECT_LT(drawn[0].rect.y, drawn[1].rect.y);
  EXPECT_LT(drawn[1].rect.y, drawn[2].rect.y);
}

TEST_F(MainMenuTest, DeletePrefThenCoinsGiftLeavesExactlyTheGift) {
  Ravelin::GameSettings::SetIsTestBuild(true);
  prefs().setInt("TotalCoins", 750);
  prefs().setInt("UnlockedLevelsCount", 4);
  open("MainMenu");
  // Deleting takes two clicks. The first only swaps in the Confirm and Cancel choice, so the
  // stored keys must survive it, and cancelling has to bring the first button back for the next
  // try.
  ASSERT_TRUE(clickGui("Delete Pref"));
  ASSERT_TRUE(clickGui("Cancel"));
  EXPECT_TRUE(prefs().hasKey("UnlockedLevelsCount")) << "nothing deleted without confirming";
  ASSERT_TRUE(clickGui("Delete Pref"));
  EXPECT_TRUE(prefs().hasKey("UnlockedLevelsCount"));
  ASSERT_TRUE(clickGui("Confirm Delete Pref"));
  EXPECT_EQ(log.count("Pref Deleted"), 1);
  EXPECT_FALSE(prefs().hasKey("UnlockedLevelsCount"));
  ASSERT_TRUE(clickGui("Coins Gift"));
  // The 750 coins stored at the start are gone by now, so the total is exactly the gift and not
  // 1000750.
  EXPECT_EQ(prefs().getInt("TotalCoins", -1), 1000000);
}

TEST_F(MainMenuTest, UnlockLevelsOpensEveryLevelOfTheStoredCount) {
  Ravelin::GameSettings::SetIsTestBuild(true);
  open("MainMenu");
  ASSERT_TRUE(clickGui("Unlock Levels"));
  EXPECT_EQ(prefs().getInt("UnlockedLevelsCount", -1), 10) << "10 when no count was stored";
  // With a stored count the same button follows it: 7 levels replace the earlier 10, so the value
  // is set outright and may go down.
  prefs().setInt("TotalLevels", 7);
  ASSERT_TRUE(clickGui("Unlock Levels"));
  EXPECT_EQ(prefs().getInt("UnlockedLevelsCount", -1), 7);
}

TEST_F(MainMenuTest, TheWelcomeBonusIsOfferedUntilClaimed) {
  open("MainMenu");
  ASSERT_TRUE(active("WelcomeBonusDialog"));
  EXPECT_NE(text("WelcomeBonusDialog/Panel/Message").find("500"), std::string::npos);
  tap("WelcomeBonusDialog/Panel/ClaimButton");
  EXPECT_FALSE(active("WelcomeBonusDialog"));
  EXPECT_EQ(prefs().getInt("TotalCoins", -1), 500);
  // The coin text in the top bar catches up on the next frame, while the preference is already
  // written by the tap.
  runFrames(1);
  EXPECT_EQ(text("Canvas/TopBar/CoinsText"), "500");

  // A second visit to the scene must find the claim remembered, so the dialog stays hidden.
  open("MainMenu");
  EXPECT_FALSE(active("WelcomeBonusDialog"));
}

}  // namespace
}  // namespace menus_test
