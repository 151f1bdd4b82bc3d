/*
 * Tests the pause screen during a level and the result screens after it. Both work on global
 * state, the time scale and the listener's volume, so most tests set or disturb these and then
 * check what each button restores. The countdown tests run half an hour of frames under a pause to
 * show that it is held and not just slowed. The result tests skip the level: they set the outcome,
 * open the result scene directly and check its texts, sounds, stored values and the scene each
 * button leads to.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "app/ObjectPath.h"
#include "foundation/GameSettings.h"
#include "foundation/VolumeSettings.h"
#include "level/GameController.h"
#include "level/Timer.h"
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
    // Until the objective is confirmed the level runs at the paused time scale, so the tests below
    // would start from the wrong speed without this call.
    GameController::Instance()->objectiveOkClickListener();
    ASSERT_FLOAT_EQ(Time::timeScale(), 1.0f);
  }
};

TEST_F(PauseTest, PauseSlowsAndSilencesTheGameAndResumeRestoresBoth) {
  playLevel();
  tap("Canvas/Hud/PauseButton");
  EXPECT_TRUE(active(kPause + "PauseScreen"));
  // The pause slows time to a hundredth and doesn't stop it. Game time still creeps on, which is
  // why the countdown needs a hold of its own, tested further down.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);

  tap(kPause + "PauseScreen/ResumeButton");
  EXPECT_FALSE(active(kPause + "PauseScreen"));
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(clicks(), 2);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// The first of the pair is a button on the pause screen, the second the scene it leads to.
class LeavePauseTest : public PauseTest,
                       public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(LeavePauseTest, RestartAndHomeLeaveAtNormalSpeedAndVolume) {
  // A level other than 0, so that a button resetting the selection would be noticed.
  prefs().setInt("SelectedLevel", 2);
  playLevel();
  tap("Canvas/Hud/PauseButton");
  tap(kPause + "PauseScreen/" + GetParam().first);
  // Speed and sound are checked straight after the tap, before another frame runs, so the button
  // has to restore them itself and can't leave it to the next scene.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), GetParam().second);
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 2);
  // Five seconds are enough for the longer of the two waits, the four seconds before gameplay.
  runUntilScene(GetParam().second, 5.0);
  EXPECT_EQ(sceneName(), GetParam().second);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavePauseTest,
                         testing::Values(std::pair{"RestartButton", "GamePlay"},
                                         std::pair{"HomeButton", "MainMenu"}));

TEST_F(PauseTest, WithoutAPauseScreenPauseAndResumeSaySoAndStillSwitchSpeedAndSound) {
  // The scene holds nothing but the handler, so its pause screen stays unset.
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
  // Logged once by the pause and once by the resume. Neither call stops at the missing screen, as
  // the speeds and volumes above show.
  EXPECT_EQ(log.count("Pause Screen Missing!!!"), 2);
}

// Half an hour in 1/3 s frames (the longest the engine takes): 18.1 s of paused-scale game time,
// more than the countdown has left, and a hold can't hide behind a whole number of ticks.
constexpr double kHalfHourAndTen = 1810.0;
// Half an hour and ten seconds make 5430 such frames, instead of 108600 at 60 frames a second.
constexpr double kLongFrame = 1.0 / 3.0;

// Counts how often the countdown reported its end. The text has to match the logged one to the
// last dot.
int timeUps(const testing_support::LogCapture& log) {
  return log.count("Time's Up . . . . .. . . . .  .");
}

// The pause screen, and the exit dialog over it, hold the countdown however long they stay up;
// resumed, it goes on from the same second and the same part of it.
struct HoldCase {
  const char* name;
  // True opens the exit dialog on top of the pause screen, so that two holds lie over each other.
  bool exitDialog;
  friend void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }
};

class PauseHoldTest : public PauseTest, public testing::WithParamInterface<HoldCase> {
 protected:
  // Press and release each get a frame of their own, so the key is up again when this returns and
  // the next call is a new press.
  void pressBack() {
    for (const char* line : {"press back", "frames 1", "release back", "frames 1"}) command(line);
  }
};

TEST_P(PauseHoldTest, APausedLevelCantRunOutOfTimeAndResumesFromWhereItWas) {
  playLevel();
  Timer& timer = *Timer::Instance();
  timer.StartTimer(10.0f);
  runSeconds(0.5);  // half way to the first tick
  tap("Canvas/Hud/PauseButton");
  if (GetParam().exitDialog) pressBack();
  // At a hundredth of the speed this is still 18.1 s of game time, so a countdown of 10 s that was
  // only slowed would have run out.
  runSeconds(kHalfHourAndTen, kLongFrame);
  EXPECT_FLOAT_EQ(timer.CurrentTime, 10.0f);
  EXPECT_EQ(text("Canvas/Hud/TimerText"), "00:10");
  EXPECT_EQ(timeUps(log), 0);
  EXPECT_EQ(sceneName(), "GamePlay");
  // Closing the dialog must not end the hold of the pause screen under it, so the same long wait
  // runs a second time.
  if (GetParam().exitDialog) {
    tap("ExitDialog/Panel/NoButton");
    runSeconds(kHalfHourAndTen, kLongFrame);
    EXPECT_FLOAT_EQ(timer.CurrentTime, 10.0f) << "back on the pause screen";
  }

  tap(kPause + "PauseScreen/ResumeButton");
  // The 0.5 s from before the pause and this 0.45 s make 0.95 s, short of the first tick. The next
  // 0.1 s passes one second and the display value drops to 9. A tick started afresh on resuming
  // would come later and fail.
  runSeconds(0.45);
  EXPECT_FLOAT_EQ(timer.CurrentTime, 10.0f);
  runSeconds(0.1);
  EXPECT_FLOAT_EQ(timer.CurrentTime, 9.0f) << "the half second left before the pause";
  runSeconds(1.0);
  EXPECT_FLOAT_EQ(timer.CurrentTime, 8.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, PauseHoldTest,
                         testing::Values(HoldCase{"PauseScreen", false},
                                         HoldCase{"ExitDialogOverIt", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The back key over a drive opens the exit dialog, a pause of its own: it holds the countdown, and
// No lets it go on from the same part of the second.
TEST_F(PauseHoldTest, TheExitDialogOverADriveHoldsTheCountdown) {
  playLevel();
  Timer& timer = *Timer::Instance();
  timer.StartTimer(10.0f);
  runSeconds(0.5);
  pressBack();
  // Without the dialog on screen the hold below would prove nothing, so the test stops here if it
  // is missing.
  ASSERT_TRUE(find("ExitDialog/Panel/NoButton")) << "the exit dialog is up";
  runSeconds(kHalfHourAndTen, kLongFrame);
  EXPECT_FLOAT_EQ(timer.CurrentTime, 10.0f);
  EXPECT_EQ(timeUps(log), 0);
  tap("ExitDialog/Panel/NoButton");
  // No leads straight back to the drive, with no pause screen in between, so normal time counts
  // from here: 0.95 s after this step and 1.05 s after the next.
  runSeconds(0.45);
  EXPECT_FLOAT_EQ(timer.CurrentTime, 10.0f);
  runSeconds(0.1);
  EXPECT_FLOAT_EQ(timer.CurrentTime, 9.0f) << "the half second left before the dialog";
}

TEST_F(PauseTest, UnderTheObjectiveTheCountdownStillRunsAtThePausedScale) {
  // The objective is left unconfirmed on purpose: it slows time like a pause but doesn't hold the
  // countdown.
  open("GamePlay");
  Timer& timer = *Timer::Instance();
  timer.StartTimer(30.0f);
  runSeconds(kHalfHourAndTen, kLongFrame);
  // 18.1 s of game time give 18 whole ticks, and 30 minus 18 leaves 12.
  EXPECT_FLOAT_EQ(timer.CurrentTime, 12.0f) << "18.1 s of game time";
}

// A level that ends under the pause screen (a bay filling at the paused scale) opens its result
// audible: the pause's mute is undone, the player's own volumes are left as they were set.
class EndWhilePausedTest : public PauseTest,
                           public testing::WithParamInterface<LevelCompleteStatus> {};

TEST_P(EndWhilePausedTest, TheResultScreenOpensAtFullVolume) {
  // Two different values, neither of them 1, so that a reset or a mix-up of the two channels would
  // show.
  Ravelin::VolumeSettings::setMusic(0.3f);
  Ravelin::VolumeSettings::setEffects(0.6f);
  playLevel();
  tap("Canvas/Hud/PauseButton");
  ASSERT_FLOAT_EQ(AudioListener::volume(), 0.0f);
  if (GetParam() == LevelCompleteStatus::Successful) {
    GameController::Instance()->LevelCompleted();
  } else {
    GameController::Instance()->levelFailed();
  }
  // The level ends while the time scale is still the paused one, yet the result has to open within
  // five seconds.
  ASSERT_LE(runUntilScene("GameComplete", 5.0), 5.0);
  runFrames(1);  // the result screen's first frame
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_FLOAT_EQ(AudioListener::channelVolume(engine::AudioChannel::Music), 0.3f);
  EXPECT_FLOAT_EQ(AudioListener::channelVolume(engine::AudioChannel::Effects), 0.6f);
  // The jingle depends on the outcome. It has to be started exactly once, and at a volume that is
  // no longer muted.
  const auto jingle = GetParam() == LevelCompleteStatus::Successful
                          ? GameSettings::getSuccessfulEventSound()
                          : GameSettings::getUnSuccessfulEventSound();
  EXPECT_EQ(audio->count(jingle), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, EndWhilePausedTest,
    testing::Values(LevelCompleteStatus::Successful, LevelCompleteStatus::Fail),
    [](const auto& info) {
      return info.param == LevelCompleteStatus::Successful ? "Success" : "Failure";
    });

// ---- result screens ----------------------------------------------------------------------------

class ResultTest : public MenuFixture {
 protected:
  // Opens the result scene as the gameplay controller leaves it: paused, with the given result.
  void showResult(LevelCompleteStatus status) {
    // The outcome is a static field that outlives the scene change, so it has to be set before the
    // scene opens and picks its screen.
    GameController::levelCompleteStatus = status;
    // Starts from the paused speed, so the checks for a time scale of 1 show that the result scene
    // restores it.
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
  // The stored total appears unchanged. The reward is only displayed here, not added, as the coins
  // are paid when the level is completed.
  EXPECT_EQ(text(kComplete + "CoinsText"), "2500");
  EXPECT_TRUE(active("Canvas/RewardText"));
  EXPECT_EQ(text("Canvas/RewardText"), "+ 1000");
  // A success counts one up from nothing stored. The default of -99 can't be mistaken for a
  // result, whereas -1 is what a failure leaves.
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
  // The complete screen is hidden, and its text still holds the initial 0 although 2500 coins are
  // stored, so a failure doesn't fill it in.
  EXPECT_EQ(text(kComplete + "CoinsText"), "0") << "left as the scene made it";
  EXPECT_FALSE(active("Canvas/RewardText"));
  EXPECT_EQ(prefs().getInt("RateUsDialogCount", -99), -1);
  EXPECT_EQ(audio->count(GameSettings::getUnSuccessfulEventSound()), 1);
  EXPECT_EQ(audio->count(GameSettings::getSuccessfulEventSound()), 0);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

struct NextLevelCase {
  const char* name;
  // An empty value here or in the next field leaves its key unwritten, so that the handler's own
  // defaults apply.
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
  // Speed and sound are disturbed after the scene has opened, since opening it sets the speed to
  // 1. What is checked below is therefore the work of the button alone.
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
// 10 levels, 4 gives 5, 9 gives 10 and is held at 9, and -5 gives -4 and is raised to 0. With 3
// levels, 2 stays 2. With nothing stored the result is 1.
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

// Runs the same checks on both result screens, as each has its own restart and home buttons under
// its own path.
class LeaveResultTest : public ResultTest, public testing::WithParamInterface<LeaveResultCase> {};

TEST_P(LeaveResultTest, RestartAndHomeLeaveAtNormalSpeedAndFullVolume) {
  const LeaveResultCase& c = GetParam();
  // Level 3 has to survive the tap: restarting plays it again, and going home doesn't reset it.
  prefs().setInt("SelectedLevel", 3);
  showResult(c.status);
  Time::setTimeScale(0.01f);
  AudioListener::setVolume(0.0f);
  const std::string screen = c.status == LevelCompleteStatus::Successful ? kComplete : kFailed;

  tap(screen + c.button);
  EXPECT_EQ(prefs().getString("SceneToLoad", ""), c.target);
  EXPECT_EQ(prefs().getInt("SelectedLevel", -1), 3);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  // Unlike the next level button, which leaves the volume at 0, these two also turn the sound back
  // on.
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  EXPECT_EQ(clicks(), 1);
  runFrames(1);
  EXPECT_EQ(sceneName(), "Loading");
}

// All four pairs of screen and button. The target depends only on the button, not on the outcome.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LeaveResultTest,
    testing::Values(LeaveResultCase{LevelCompleteStatus::Successful, "RestartButton", "GamePlay"},
                    LeaveResultCase{LevelCompleteStatus::Successful, "HomeButton", "MainMenu"},
                    LeaveResultCase{LevelCompleteStatus::Fail, "RestartButton", "GamePlay"},
                    LeaveResultCase{LevelCompleteStatus::Fail, "HomeButton", "MainMenu"}));

}  // namespace
}  // namespace menus_test
