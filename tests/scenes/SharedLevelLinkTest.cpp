/*
 * Feeds level links to the game before the menu opens and while a scene runs, then reads the
 * scene, the on-screen text and the stored levels. Good links are built from one small layout in
 * which just the objective changes, so the objective panel tells which link was opened. receive()
 * comes before a scene is opened, follow() while one is running.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "scenes/LevelShare.h"
#include "scenes/MyLevels.h"
#include "scenes/SharedLevelLink.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class SharedLevelLinkTest : public testing_support::GameFixture {
 protected:
  static std::string linkTo(const std::string& objective) {
    LevelLayout level;
    level.name = "Linked";
    level.levelTime = 30;
    level.stars = {20, 10};
    level.objective = objective;
    level.checkpoints = {{0, 0, 20}};
    return "https://example.org/curbside/#level=" + LevelShare::code(level);
  }
};

TEST_F(SharedLevelLinkTest, ALinkOpensStraightIntoItsLevelKeptOnceAmongMyLevels) {
  const std::string link = linkTo("You were sent this one.");
  // The second pass hands over the identical link, so the count of 1 after the loop shows that a
  // repeat adds no copy.
  for (int opened = 0; opened < 2; ++opened) {
    SharedLevelLink::receive(link);
    open(PrefsConstants::MAIN_MENU_SCENE_NAME());
    ASSERT_LT(runUntilScene(PrefsConstants::GAMEPLAY_SCENE_NAME(), 20.0), 20.0);
    runSeconds(0.5);
    EXPECT_EQ(text("Canvas/ObjectivePanel/ObjectiveText"), "You were sent this one.");
  }
  EXPECT_EQ(MyLevels::ids().size(), 1u);
}

TEST_F(SharedLevelLinkTest, ALinkOpenedWhileTheGameRunsIsTakenAsAtTheStartFromAnyScene) {
  open(PrefsConstants::MAIN_MENU_SCENE_NAME());
  runSeconds(0.5);
  SharedLevelLink::follow(linkTo("Sent while on the menu."));
  ASSERT_LT(runUntilScene(PrefsConstants::GAMEPLAY_SCENE_NAME(), 20.0), 20.0);
  runSeconds(0.5);
  EXPECT_EQ(text("Canvas/ObjectivePanel/ObjectiveText"), "Sent while on the menu.");

  SharedLevelLink::follow("#settings");  // no level in it: the drive goes on
  runSeconds(0.5);
  EXPECT_EQ(sceneName(), PrefsConstants::GAMEPLAY_SCENE_NAME());
  SharedLevelLink::follow(linkTo("Sent while driving."));
  // Gameplay is already the current scene here, so the menu must be seen first for the next wait
  // to prove a fresh start.
  ASSERT_LT(runUntilScene(PrefsConstants::MAIN_MENU_SCENE_NAME(), 20.0), 20.0);
  ASSERT_LT(runUntilScene(PrefsConstants::GAMEPLAY_SCENE_NAME(), 20.0), 20.0);
  runSeconds(0.5);
  EXPECT_EQ(text("Canvas/ObjectivePanel/ObjectiveText"), "Sent while driving.");
  // One level came from the menu and one from the drive; the link without a level added none.
  EXPECT_EQ(MyLevels::ids().size(), 2u);
}

TEST_F(SharedLevelLinkTest, ABadLinkSaysWhyOnTheMenuAndKeepsNothing) {
  SharedLevelLink::receive("#level=Q1MBAAAA");
  open(PrefsConstants::MAIN_MENU_SCENE_NAME());
  runSeconds(3.0);
  EXPECT_EQ(sceneName(), PrefsConstants::MAIN_MENU_SCENE_NAME());
  EXPECT_TRUE(active("SharedLevelDialog"));
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the reason after it open.
  EXPECT_EQ(text("SharedLevelDialog/Panel/Message").rfind("This code can't be opened: ", 0), 0u);
  EXPECT_TRUE(MyLevels::ids().empty());
  tap("SharedLevelDialog/Panel/OkButton");
  EXPECT_FALSE(active("SharedLevelDialog"));
}

}  // namespace
