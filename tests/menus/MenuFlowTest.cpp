/*
 * Plays whole routes through the game, from scene to scene, by tapping buttons and pressing keys
 * as a player would. The level itself isn't driven: the tests call the GameController to complete
 * or fail it, then follow the result screen back to the menus. Each step depends on the scene
 * reached before it, so the waits have limits and a frame usually runs after a scene change before
 * the next tap.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/GameController.h"
#include "menus/MenuFixture.h"
#include "platform/core/Time.h"

namespace menus_test {
namespace {

const std::string kLevelButtons = "Canvas/LevelSelectionPanel/Levels/";

// The game as the autoplay bot plays it: from the start-up scene on, tapping by object path.
class MenuFlowTest : public MenuFixture {
 protected:
  // From a cold start into the gameplay scene of level 0.
  void startLevelZero() {
    open("StartupLoading");
    ASSERT_LE(runUntilScene("MainMenu", 2.2), 2.2);
    runFrames(1);  // its first frame, where the sound manager gets its players
    tap("Canvas/MainPanel/PlayButton");
    ASSERT_LE(runUntilScene("LevelSelection", 0.2), 0.2) << "loads asynchronously at once";
    runFrames(1);
    tap(kLevelButtons + "Level0");
    runFrames(1);
    ASSERT_EQ(sceneName(), "Loading");
    // Together with the frame above, this stays just short of the four-second wait before a level.
    // The next 0.15 s go past it.
    runSeconds(3.9);
    ASSERT_EQ(sceneName(), "Loading");
    runSeconds(0.15);
    ASSERT_EQ(sceneName(), "GamePlay");
    runFrames(1);
  }
};

TEST_F(MenuFlowTest, ACompletedLevelPaysShowsTheRewardAndNextLevelReturnsToLevelSelection) {
  startLevelZero();
  // The objective has to be confirmed first, since the level runs at the paused time scale until
  // then.
  GameController::Instance()->objectiveOkClickListener();
  GameController::Instance()->LevelCompleted();
  ASSERT_LE(runUntilScene("GameComplete", 2.1), 2.1);
  runFrames(1);

  EXPECT_TRUE(active("Canvas/LevelCompleteScreen"));
  EXPECT_EQ(text("Canvas/LevelCompleteScreen/CoinsText"), "1000");
  EXPECT_EQ(text("Canvas/RewardText"), "+ 1000");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  // The wallet steps back before the reward and counts up to the balance as the coins land.
  runFrames(1);
  // The balance is already 1000, so stepping back by the reward of 1000 shows 0 at first.
  EXPECT_EQ(text("Canvas/TopBar/CoinsText"), "0");
  runSeconds(0.3);
  EXPECT_TRUE(active("Canvas/CoinLayer/FlyingCoin0")) << "on its way";
  runSeconds(2.0);
  EXPECT_EQ(text("Canvas/TopBar/CoinsText"), "1000");

  tap("Canvas/LevelCompleteScreen/NextLevelButton");
  // The button moves the selection on from level 0 to 1, but opening level selection sets it back
  // to 0, as checked below. Level 1 therefore has to be tapped to be selected again.
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 1);
  EXPECT_LE(runUntilScene("LevelSelection", 0.2), 0.2);
  runFrames(1);
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 0);
  EXPECT_FALSE(active(kLevelButtons + "Level1/Lock")) << "level 1 is open now";
  tap(kLevelButtons + "Level1");
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 1);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(MenuFlowTest, AFailedLevelShowsTheFailureScreenWithoutCoins) {
  startLevelZero();
  GameController::Instance()->levelFailed();
  ASSERT_LE(runUntilScene("GameComplete", 2.1), 2.1);
  runFrames(1);

  EXPECT_TRUE(active("Canvas/LevelFailedScreen"));
  EXPECT_FALSE(active("Canvas/LevelCompleteScreen"));
  const std::string reason = text("Canvas/LevelFailedScreen/Reason");
  // Searching backwards from position 0 can match only at the very start, so this checks how the
  // sentence begins. The distance varies, so only the words around it are compared.
  EXPECT_EQ(reason.rfind("You were ", 0), 0u) << reason;
  EXPECT_NE(reason.find(" m from the next gate."), std::string::npos) << reason;
  EXPECT_FALSE(active("Canvas/RewardText"));
  // A failed level doesn't even create the coin entry, which a comparison with 0 couldn't show.
  EXPECT_FALSE(prefs().hasKey("TotalCoins"));
  EXPECT_EQ(prefs().getInt("UnlockedLevelsCount", 0), 0);
  tap("Canvas/LevelFailedScreen/HomeButton");
  EXPECT_LE(runUntilScene("MainMenu", 2.1), 2.1);
}

TEST_F(MenuFlowTest, FreeModeShowsTheNoticeBeforeFiveUnlocksAndStartsAfter) {
  open("LevelSelection");
  tap("Canvas/LevelSelectionPanel/GameModesButton");
  EXPECT_TRUE(active("Canvas/GameModePanel/FreeModeButton/Lock"));
  EXPECT_EQ(text("Canvas/GameModePanel/FreeModeButton/Lock/Rule"), "Complete 5 levels to unlock");
  tap("Canvas/GameModePanel/FreeModeButton");
  EXPECT_TRUE(active("NoticeScreen"));
  tap("NoticeScreen/Panel/OkButton");

  // The scene is opened again after the change, so that the lock is worked out from the new count.
  command("set UnlockedLevelsCount 5");
  open("LevelSelection");
  tap("Canvas/LevelSelectionPanel/GameModesButton");
  EXPECT_FALSE(active("Canvas/GameModePanel/FreeModeButton/Lock"));
  tap("Canvas/GameModePanel/FreeModeButton");
  EXPECT_LE(runUntilScene("GamePlay", 4.1), 4.1);
  runFrames(1);
  EXPECT_TRUE(GameController::Instance()->isFreeMode);
  EXPECT_FALSE(active("Canvas/Hud/TimerText")) << "free mode has no clock to show";
}

TEST_F(MenuFlowTest, TheBackKeyQuitsFromTheMainMenuAndReturnsToItFromElsewhere) {
  open("LevelSelection");
  command("press back");
  runFrames(1);
  tap("ExitDialog/Panel/YesButton");
  EXPECT_LE(runUntilScene("MainMenu", 2.2), 2.2);
  runFrames(1);
  tap("WelcomeBonusDialog/Panel/ClaimButton");  // back can't put the gift away

  // The key is still held from the first press. It has to be released, with a frame in between,
  // before the second press can count as a new one.
  command("release back");
  runFrames(1);
  command("press back");
  runFrames(1);
  tap("ExitDialog/Panel/YesButton");
  // From the main menu, Yes asks the engine to quit instead of loading another scene.
  EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
}  // namespace menus_test
