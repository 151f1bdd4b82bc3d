/*
 * Covers the two places where a level is interrupted or ended: the pause screen in gameplay and
 * the result scene. Both change global state, the time scale and the listener volume, and the
 * tests check that each way out restores what it should. The buttons also hand over to the loading
 * scene through the SceneToLoad preference and must leave or move the selected level correctly.
 * The result scene takes its outcome from a static field of the game controller, which has to be
 * set before the scene opens.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/ObjectPath.h"
#include "foundation/GameSettings.h"
#include "level/GameController.h"
#include "menus/GamePlayButtonHandler.h"
#include "menus/MenuFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"

namespace menus_test {
namespace {

using engine::AudioListener;
using engine::Time;
using Ravelin::GameSettings;

const std::string kPause = "PauseCanvas/";
const std::string kComplete = "Canvas/LevelCompleteScreen/";
const std::string kFailed = "Canvas/LevelFailedScreen/";

// ---- pause screen ------------------------------------------------------------------------------

class PauseTest : public MenuFixture {
 protected:
  // Opens level 0 and confirms its objective, so it runs at normal speed.
  void playLevel() {
    open("GamePlay");
    // Until the objective is confirmed the level doesn't run at normal speed, so the pause tests
    // would start from the wrong time scale.
    GameController::Instance()->objectiveOkClickListener();
    ASSERT_FLOAT_EQ(Time::timeScale(), 1.0f);
  }
};

TEST_F(PauseTest, PauseSlowsAndSilencesTheGameAndResumeRestoresBoth) {
  playLevel();
  tap("Canvas/Hud/PauseButton");
  EXPECT_TRUE(active(kPause + "PauseScreen"));
  // The game is slowed to a hundredth and not stopped, so scaled time still creeps on during a
  // pause.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);

  tap(kPause + "PauseScreen/ResumeButton");
  EXPECT_FALSE(active(kPause + "PauseScreen"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  // One click for the pause button and one for resume; both are recorded although the listener
  // volume is zero in between.
  EXPECT_EQ(clicks(), 2);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

class LeavePauseTest : public PauseTest,
                       public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(LeavePauseTest, RestartAndHomeLeaveAtNormalSpeedAndVolume) {
  // Level 2 is not the default, so a button that resets the selection would be noticed.
  prefs().setInt("SelectedLevel", 2);
  playLevel();
  tap("Canvas/Hud/PauseButton");
  tap(kPause + "PauseScreen/" + GetParam().first);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), GetParam().second);
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 2);
  // The loading waits run on scaled time, so this only succeeds if the speed was restored: at 0.01
  // the two-second wait for the main menu would take 200 s. Five seconds also covers the
  // four-second wait for gameplay.
  runUntilScene(GetParam().second, 5.0);
  EXPECT_EQ(sceneName(), GetParam().second);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavePauseTest,
                         testing::Values(std::pair{"RestartButton", "GamePlay"},
                                         std::pair{"HomeButton", "MainMenu"}));

TEST_F(PauseTest, WithoutAPauseScreenPauseAndResumeSaySoAndStillSwitchSpeedAndSound) {
  // The scene holds the handler but no pause screen, so both calls meet the missing object and
  // must carry on after logging it.
  engine().registerScene("Bare", [] {
    engine::GameObject::create("Pause").addComponent<Ravelin::GamePlayButtonHandler>();
  });
  open("Bare");
  auto handler = Ravelin::GamePlayButtonHandler::Instance();
  ASSERT_NE(handler, nullptr);
  handler->PauseBtnClicked();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
  handler->ResumeBtnClicked();
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  // One message from the pause call and one from the resume call.
  EXPECT_EQ(log.count("Pause Screen Missing!!!"), 2);
}

// ---- result screens ----------------------------------------------------------------------------

class ResultTest : public MenuFixture {
 protected:
  // Opens the result scene as the gameplay controller leaves it: paused, with the given result.
  void showResult(LevelCompleteStatus status) {
    GameController::levelCompleteStatus = status;
    // Opening the scene in the paused state lets the tests prove that the scene itself returns to
    // normal speed.
    Time::setTimeScale(GameSettings::getPausedTimeScale());
    open("GameComplete");
  }
};

TEST_F(ResultTest, ASuccessShowsTheNewTotalFloatsTheRewardCountsTowardsRatingAndCheers) {
  prefs().setInt("TotalCoins", 2500);
  showResult(LevelCompleteStatus::Successful);

  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(active("Canvas/LevelCompleteScreen"));
  EXPECT_FALSE(active("Canvas/LevelFailedScreen"));
  // The stored total is shown as it is. The reward only floats as text and is not added again
  // here, otherwise this would read 3500.
  EXPECT_EQ(text(kComplete + "CoinsText"), "2500");
  EXPECT_TRUE(active("Canvas/RewardText"));
  EXPECT_EQ(text("Canvas/RewardText"), "+ 1000");
  // The default of -99 can't be mistaken for a real count, so a missing key fails too. An empty
  // store counts as zero, and one success makes it 1.
  EXPECT_EQ(prefs().getInt("RateUsDialogCount", -99), 1);
  EXPECT_EQ(log.count("Add Rate Us Count"), 1);
  EXPECT_EQ(audio->count(GameSettings::getSuccessfulEventSound()), 1);
  EXPECT_EQ(audio->count(GameSettings::getUnSuccessfulEventSound()), 0);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(ResultTest, AFailureShowsTheFailedScreenWithoutCoinsOrRewardAndCountsDown) {
  prefs().setInt("TotalCoins", 2500);
  showResult(LevelCompleteStatus::Fail);

  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(active("Canvas/LevelFailedScreen"));
  EXPECT_FALSE(active("Canvas/LevelCompleteScreen"));
  EXPECT_EQ(text(kComplete + "CoinsText"), "0") << "left as the scene made it";
  EXPECT_FALSE(active("Canvas/RewardText"));
  // A failure takes one off the rating count, and from an empty store it goes below zero.
  EXPECT_EQ(prefs().getInt("RateUsDialogCount", -99), -1);
  EXPECT_EQ(audio->count(GameSettings::getUnSuccessfulEventSound()), 1);
  EXPECT_EQ(audio->count(GameSettings::getSuccessfulEventSound()), 0);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

struct NextLevelCase {
  const char* name;
  // Without a value the key stays unset, so the handler's own defaults are tested.
  std::optional<int> selected;
  std::optional<int> totalLevels;
  int next;
  friend void PrintTo(const NextLevelCase& c, std::ostream* os) { *os << c.name; }
};

class NextLevelTest : public ResultTest, public testing::WithParamInterface<NextLevelCase> {};

TEST_P(NextLevelTest, NextLevelMovesOnWithinTheLevelsAndOpensLevelSelection) {
  const NextLevelCase& c = GetParam();
  if (c.selected) prefs().setInt("SelectedLevel", *c.selected);
  if (c.totalLevels) prefs().setInt("TotalLevels", *c.totalLevels);
  showResult(LevelCompleteStatus::Successful);
  // Opening the scene has already restored normal speed, so both values are spoiled again here;
  // whatever they are after the tap is the button's doing.
  Time::setTimeScale(0.01f);
  AudioListener::setVolume(0.0f);

  tap(kComplete + "NextLevelButton");
  EXPECT_EQ(prefs().getInt("SelectedLevel", -99), c.next);
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), "LevelSelection");
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f) << "next level leaves the volume alone";
  runFrames(1);
  EXPECT_EQ(sceneName(), "Loading");
}

// The next level is the selected one plus one, kept between 0 and the level count minus one. With
// 10 levels, 4 gives 5, 9 would give 10 and stays at 9, 1000 is pulled back to 9, and -5 would
// give -4 and becomes 0. With 3 levels, 2 stays at 2. With nothing stored the selection counts as
// 0 and gives 1.
INSTANTIATE_TEST_SUITE_P(
    Levels, NextLevelTest,
    testing::Values(NextLevelCase{"NothingStored", std::nullopt, std::nullopt, 1},
                    NextLevelCase{"Middle", 4, 10, 5}, NextLevelCase{"LastLevelStays", 9, 10, 9},
                    NextLevelCase{"FarBeyondIsPulledBack", 1000, 10, 9},
                    NextLevelCase{"NegativeBecomesZero", -5, 10, 0},
                    NextLevelCase{"StoredLevelCount", 2, 3, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveResultCase {
  LevelCompleteStatus status;
  const char* button;
  const char* target;
};

class LeaveResultTest : public ResultTest, public testing::WithParamInterface<LeaveResultCase> {};

// Unlike the next-level button, these two also bring the volume back, and they keep the selected
// level.
TEST_P(LeaveResultTest, RestartAndHomeLeaveAtNormalSpeedAndFullVolume) {
  const LeaveResultCase& c = GetParam();
  prefs().setInt("SelectedLevel", 3);
  showResult(c.status);
  Time::setTimeScale(0.01f);
  AudioListener::setVolume(0.0f);
  // Both result screens have buttons of the same names, so the outcome decides which screen's path
  // is tapped.
  const std::string screen = c.status == LevelCompleteStatus::Successful ? kComplete : kFailed;

  tap(screen + c.button);
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), c.target);
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 3);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(clicks(), 1);
  runFrames(1);
  // One frame is enough to reach the loading scene; the way on from there isn't followed here.
  EXPECT_EQ(sceneName(), "Loading");
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, LeaveResultTest,
    testing::Values(LeaveResultCase{LevelCompleteStatus::Successful, "RestartButton", "GamePlay"},
                    LeaveResultCase{LevelCompleteStatus::Successful, "HomeButton", "MainMenu"},
                    LeaveResultCase{LevelCompleteStatus::Fail, "RestartButton", "GamePlay"},
                    LeaveResultCase{LevelCompleteStatus::Fail, "HomeButton", "MainMenu"}));

}  // namespace
}  // namespace menus_test
