/*
 * Tests the level countdown, from the text it shows to the failure it reports at zero. The
 * formatting tests set a time on a bare timer, while the others load the gameplay scene, advance
 * simulated time and read the timer, its text and the log. Ticks come one second apart, so the
 * checks are placed between ticks, where a frame more or less doesn't change the result. Pausing,
 * holding, restarting and resetting are judged by whether and when the next tick comes.
 */
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "level/GameplayScene.h"
#include "platform/core/Time.h"

namespace level_test {
namespace {

// ---- formatting --------------------------------------------------------------------------------

struct FormatCase {
  float seconds;
  bool withHours;
  const char* text;
  friend void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.seconds << (c.withHours ? " s with hours" : " s");
  }
};

class TimerFormatTest : public testing_support::EngineFixture,
                        public testing::WithParamInterface<FormatCase> {};

// Seconds are rounded to milliseconds and then cut toward zero, so 59.5 shows 59 and -0.5 shows 0,
// while a value just under one becomes a full second. Each part carries its own sign: -61 is minus
// one minute and minus one second. Without hours, 3725 s loses its hour and shows 02:05.
TEST_P(TimerFormatTest, FormatsLikeATimeSpan) {
  const FormatCase& c = GetParam();
  Timer& timer = engine::GameObject::create("Timer").addComponent<Timer>();
  timer.isCheckPointFormat = c.withHours;
  timer.CurrentTime = c.seconds;
  EXPECT_EQ(timer.GetTImeValueFormated(), c.text) << c.seconds;
}

constexpr float kJustUnderOne = 0.999755859375f;  // 1 - 2^-12: rounds up to 1000 ms
constexpr float kHourTwoFive = 3725.0f;           // 1 h 2 min 5 s

// NaN counts as zero. Times too large to hold stop at a fixed limit, so infinity and -1e30 show
// the same digits with opposite signs.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerFormatTest,
    testing::Values(FormatCase{60.0f, false, "01:00"}, FormatCase{59.0f, false, "00:59"},
                    FormatCase{0.0f, false, "00:00"}, FormatCase{59.5f, false, "00:59"},
                    FormatCase{kJustUnderOne, false, "00:01"},
                    FormatCase{kHourTwoFive, false, "02:05"},
                    FormatCase{kHourTwoFive, true, "01:02:05"},
                    FormatCase{25 * 3600.0f + 5.0f, true, "01:00:05"},  // hours wrap at a day
                    FormatCase{-0.5f, false, "00:00"}, FormatCase{-1.5f, false, "00:-01"},
                    FormatCase{-kJustUnderOne, false, "00:-01"},
                    FormatCase{-kHourTwoFive, true, "-01:-02:-05"},
                    FormatCase{-61.0f, false, "-01:-01"},
                    FormatCase{std::numeric_limits<float>::quiet_NaN(), false, "00:00"},
                    FormatCase{std::numeric_limits<float>::infinity(), true, "02:48:05"},
                    FormatCase{-1e30f, true, "-02:-48:-05"}));

// ---- countdown ---------------------------------------------------------------------------------

class TimerTest : public GameplayFixture {
 protected:
  // Starts the gameplay scene on `level`; the level start starts the countdown.
  void startLevel(int level) {
    // The level has to be stored before the scene starts, because the start picks the countdown's
    // length from it.
    prefs().setInt("SelectedLevel", level);
    startGameplay();
  }
  // Counts time-outs by the line each one logs, so a second failure of the same level would show
  // up as 2.
  int failures() { return log.count("Time's Up . . . . .. . . . .  ."); }
};

struct CountdownCase {
  int level;
  const char* firstText;
  // Whole ticks until the time is zero or below: 30.5 s needs 31, since 30 ticks still leave half
  // a second.
  int ticksToZero;
  friend void PrintTo(const CountdownCase& c, std::ostream* os) { *os << "level " << c.level; }
};

class CountdownTest : public TimerTest, public testing::WithParamInterface<CountdownCase> {};

TEST_P(CountdownTest, CountsDownOneSecondPerTickAndFailsTheLevelOnce) {
  const CountdownCase& c = GetParam();
  startLevel(c.level);
  EXPECT_EQ(scene.timerText->text(), c.firstText);
  // Half a second past the first tick. The next run ends half a second before the last one: for 60
  // ticks, 1.5 + 58 = 59.5 s, so 59 ticks have passed and the level must not have failed.
  runSeconds(1.5);
  EXPECT_EQ(scene.timerText->text(), scene.timer->formatedTime);
  runSeconds(c.ticksToZero - 2.0);
  EXPECT_EQ(failures(), 0);
  EXPECT_TRUE(scene.timer->isInvoking(&Timer::TimerTickMS));

  // Crosses the last tick, at 60.5 s in the 60 s case. The 30.5 s level then stands at -0.5, which
  // still shows as 00:00.
  runSeconds(1.0);
  EXPECT_EQ(scene.timerText->text(), "00:00");
  EXPECT_EQ(failures(), 1);
  EXPECT_EQ(*GameController::levelCompleteStatus, LevelCompleteStatus::Fail);
  EXPECT_FALSE(scene.timer->isInvoking(&Timer::TimerTickMS));
  EXPECT_TRUE(scene.timer->isRunning) << "timing out leaves the flag set";
}

INSTANTIATE_TEST_SUITE_P(Levels, CountdownTest,
                         testing::Values(CountdownCase{0, "01:00", 60},    // 60 s
                                         CountdownCase{2, "00:30", 31}));  // 30.5 s ends at -0.5

TEST_F(TimerTest, AfterOneTickSixtySecondsShowFiftyNine) {
  startLevel(0);
  runSeconds(1.5);
  EXPECT_EQ(scene.timerText->text(), "00:59");
  EXPECT_FLOAT_EQ(scene.timer->CurrentTime, 59.0f);
}

TEST_F(TimerTest, TheHurryWarningShowsForTheLastTenSecondsButNotTheLastOne) {
  startLevel(0);
  runSeconds(5.5);  // past InitHuury
  // With 12 s on the clock, 10 s are left after the second tick and 1 s after the eleventh, so the
  // warning shows while 10 down to 2 seconds remain.
  scene.timer->StartTimer(12.0f);
  const struct {
    double after;  // seconds since StartTimer
    bool shown;
  } steps[] = {{0.5, false}, {1.5, false}, {2.5, true}, {10.5, true}, {11.5, false}, {12.5, false}};
  double elapsed = 0.0;
  for (const auto& step : steps) {
    // The table holds times since the start, but runSeconds takes a duration, so only the
    // difference is run.
    runSeconds(step.after - elapsed);
    elapsed = step.after;
    EXPECT_EQ(scene.hurry->activeSelf(), step.shown) << "at " << step.after << " s";
  }
  // The warning is hidden once, when one second is left; the tick to zero must not hide it again.
  EXPECT_EQ(log.count("Hide HurryTrue"), 1);
}

TEST_F(TimerTest, TheFirstFrameHidesTheWarningAndReArmsItFiveSecondsLater) {
  // Loads the scene without running a frame, so the warning can be seen as the scene sets it up.
  loadGameplay();
  EXPECT_TRUE(scene.hurry->activeSelf());
  runFrames(1);
  EXPECT_FALSE(scene.hurry->activeSelf());
  EXPECT_FLOAT_EQ(scene.timer->CurrentTimeSeconds, 0.0f) << "copied before the level start ran";
  scene.timer->PauseTimer();  // keeps the ticks' hurry rule off the flag
  scene.timer->isHurry = true;
  // 4.9 s and then 0.2 s more put the two checks on either side of the five-second mark.
  runSeconds(4.9);
  EXPECT_TRUE(scene.timer->isHurry);
  runSeconds(0.2);
  EXPECT_FALSE(scene.timer->isHurry);
}

// One way to interrupt and restart the countdown. The two functions have no captures, which lets
// lambdas convert to plain function pointers.
struct ScheduleCase {
  const char* name;
  void (*interrupt)(Timer&);
  void (*restart)(Timer&);
  double interruptAt;  // seconds after the level start
  double idle;         // seconds spent between interrupt and restart
  // Time expected 0.9 s after the restart, which is still the value at the restart because no tick
  // is due yet.
  float shownBeforeNextTick;
  friend void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.name; }
};

class TimerScheduleTest : public TimerTest, public testing::WithParamInterface<ScheduleCase> {};

TEST_P(TimerScheduleTest, TheNextTickComesAFullIntervalAfterTheRestart) {
  const ScheduleCase& c = GetParam();
  startLevel(0);
  runSeconds(c.interruptAt);
  c.interrupt(*scene.timer);
  runSeconds(c.idle);
  c.restart(*scene.timer);
  // If the old schedule lived on, its tick would fall inside this 0.9 s. After an interruption at
  // 1.5 s it would be due in 0.5 s, and after one at 0.7 s in 0.3 s.
  runSeconds(0.9);
  EXPECT_FLOAT_EQ(scene.timer->CurrentTime, c.shownBeforeNextTick);
  runSeconds(0.2);
  EXPECT_FLOAT_EQ(scene.timer->CurrentTime, c.shownBeforeNextTick - 1.0f);
}

// The last case interrupts nothing and calls StartTimer on a running countdown, which must replace
// the pending tick and not add to it.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerScheduleTest,
    testing::Values(ScheduleCase{"PauseResume", [](Timer& t) { t.PauseTimer(); },
                                 [](Timer& t) { t.ResumeTimer(); }, 1.5, 3.0, 59.0f},
                    ScheduleCase{"StopResume", [](Timer& t) { t.StopTimer(); },
                                 [](Timer& t) { t.ResumeTimer(); }, 1.5, 3.0, 59.0f},
                    ScheduleCase{"StartWhileRunning", [](Timer&) {},
                                 [](Timer& t) { t.StartTimer(60.0f); }, 0.7, 0.0, 60.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, PauseAndResumeOnlyActWhenTheStateChanges) {
  startLevel(0);
  Timer& timer = *scene.timer;
  timer.ResumeTimer();  // already running: no second schedule
  // A second schedule would take off two seconds here and leave 58.
  runSeconds(1.5);
  EXPECT_FLOAT_EQ(timer.CurrentTime, 59.0f);
  timer.PauseTimer();
  timer.PauseTimer();
  EXPECT_FALSE(timer.isRunning);
  runSeconds(3.0);
  EXPECT_FLOAT_EQ(timer.CurrentTime, 59.0f);
}

// A hold freezes a ticking countdown and leaves a stopped or timed-out one as it is: a release
// never starts ticks that weren't there (which would fail a timed-out level a second time), and
// holding or releasing twice schedules nothing twice.
struct HoldCase {
  const char* name;
  int level;
  void (*before)(Timer&);
  // This time runs after `before` has been called, so the paused case never ticks and is held with
  // its full time left.
  double runBefore;  // seconds after the level start
  bool ticksAfterRelease;
  friend void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }
};

class TimerHoldTest : public TimerTest, public testing::WithParamInterface<HoldCase> {};

TEST_P(TimerHoldTest, AHoldFreezesOnlyATickingCountdown) {
  const HoldCase& c = GetParam();
  startLevel(c.level);
  c.before(*scene.timer);
  runSeconds(c.runBefore);
  // Time and failure count are taken before the hold, since the timed-out case already has one
  // failure that must stay the only one.
  const float left = scene.timer->CurrentTime;
  const int failed = failures();
  scene.timer->holdCountdown();
  scene.timer->holdCountdown();
  runSeconds(5.0);
  EXPECT_FLOAT_EQ(scene.timer->CurrentTime, left);
  scene.timer->releaseCountdown();
  scene.timer->releaseCountdown();
  // Three seconds bring three ticks if the countdown was running before the hold, and none
  // otherwise.
  runSeconds(3.0);
  EXPECT_FLOAT_EQ(scene.timer->CurrentTime, left - (c.ticksAfterRelease ? 3.0f : 0.0f));
  EXPECT_EQ(failures(), failed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimerHoldTest,
    testing::Values(HoldCase{"Ticking", 0, [](Timer&) {}, 1.5, true},
                    HoldCase{"Stopped", 0, [](Timer& t) { t.PauseTimer(); }, 1.5, false},
                    HoldCase{"TimedOut", 1,
                             [](Timer&) {  // the result scene would take the timer away
                               // Puts the scene change off by a minute, well past the eight
                               // seconds the test still runs after the time-out.
                               GameController::Instance()->gameFailedSceneTime = 60.0f;
                             },
                             3.5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, ResetRestoresMaxTimeAndLeavesTextAndScheduleAlone) {
  startLevel(0);
  scene.timer->MaxTime = 90.0f;
  scene.timer->ResetTimer();
  EXPECT_FLOAT_EQ(scene.timer->CurrentTime, 90.0f);
  // The reset changes the number only; the text waits for the next tick, which takes 90 to 89 and
  // shows 01:29. That tick still comes one second after the level start.
  EXPECT_EQ(scene.timerText->text(), "01:00");
  runSeconds(1.1);
  EXPECT_EQ(scene.timerText->text(), "01:29");
}

TEST_F(TimerTest, WithoutATimerTextEachWriteIsReportedAndTheTimeStillRunsOut) {
  prefs().setInt("SelectedLevel", 1);  // 3 s
  loadGameplay();
  // Cleared between loading and the first frame, so that the write at the level start finds it
  // missing too.
  scene.timer->TimerText = nullptr;
  runFrames(1);
  runSeconds(3.5);
  EXPECT_EQ(log.count("Timer Text Missing!!!"), 4) << "the start and three ticks";
  EXPECT_EQ(failures(), 1);
  EXPECT_EQ(*GameController::levelCompleteStatus, LevelCompleteStatus::Fail);
}

TEST_F(TimerTest, ThePausedScaleSlowsTheCountdownAHundredfold) {
  startLevel(0);
  engine::Time::setTimeScale(0.01f);
  // 99 s at a scale of 0.01 are 0.99 s of game time, just short of a tick; two more seconds make
  // 1.01 and bring one.
  runSeconds(99.0);
  EXPECT_FLOAT_EQ(scene.timer->CurrentTime, 60.0f);
  runSeconds(2.0);
  EXPECT_FLOAT_EQ(scene.timer->CurrentTime, 59.0f);
}

}  // namespace
}  // namespace level_test
