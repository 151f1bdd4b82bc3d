/*
 * Drives the engine through simulated frames and checks how the time scale, a long frame, delayed
 * calls and coroutine waits behave. The fixture's spawn() loads a one-object scene and returns its
 * component, whose counters and timestamps the tests compare before and after running frames. The
 * time scale is set globally, so the tests that loop over scales put it back to 1 at the end of
 * each pass. The determinism test builds its own engine twice instead and compares the two logs.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Time;

// Counts physics steps and notes when its waits and invocations finish, in real seconds.
class Clocked : public Component {
 public:
  int steps = 0;
  // -1 means "has not happened": an event that never comes then fails the checks, since -1 - start
  // is nowhere near 1 or 100.
  double invokedAt = -1, scaledDoneAt = -1, realDoneAt = -1;
  int ticks = 0;

  void fixedUpdate() override { ++steps; }
  // Starts all three one-second timers in the same call, so that one start time serves for
  // comparing them.
  void begin() {
    invoke(&Clocked::invoked, 1.0f);
    startRoutine(scaledWait());
    startRoutine(realWait());
  }
  // Notes the real clock because the scaled one would show about one second at any time scale.
  void invoked() { invokedAt = Time::realtimeSinceStartup(); }
  void tick() { ++ticks; }
  engine::Routine scaledWait() {
    co_await engine::waitSeconds(1.0);
    scaledDoneAt = Time::realtimeSinceStartup();
  }
  engine::Routine realWait() {
    co_await engine::waitRealSeconds(1.0);
    realDoneAt = Time::realtimeSinceStartup();
  }
};

class TimeTest : public testing_support::EngineFixture {
 protected:
  // The scene must be built before loadSceneNow returns, as the pointer set by its builder is read
  // right after. Each call loads a new scene, so take a new reference per case.
  Clocked& spawn() {
    Clocked* c = nullptr;
    loadSceneNow("Clock", [&] { c = &GameObject::create("C").addComponent<Clocked>(); });
    return *c;
  }
};

TEST_F(TimeTest, TimeScaleStretchesScaledWaitsInvocationsAndStepsButNotRealWaits) {
  struct Case {
    float scale;
    double expectScaled;  // real seconds until a 1 s scaled wait ends
    int stepsIn200s;
  };
  // At scale 0.01 one scaled second lasts 1 / 0.01 = 100 real seconds. The 200 real seconds are
  // then 2 scaled ones, or 2 / 0.02 = 100 steps, against 200 / 0.02 = 10000 at scale 1.
  for (Case c : {Case{1.0f, 1.0, 10000}, Case{0.01f, 100.0, 100}}) {
    SCOPED_TRACE(c.scale);
    Clocked& clock = spawn();
    Time::setTimeScale(c.scale);
    double start = Time::realtimeSinceStartup();
    int stepsBefore = clock.steps;
    clock.begin();
    runSeconds(200.0);
    EXPECT_NEAR(clock.invokedAt - start, c.expectScaled, 0.05);
    EXPECT_NEAR(clock.scaledDoneAt - start, c.expectScaled, 0.05);
    EXPECT_NEAR(clock.realDoneAt - start, 1.0, 0.02) << "real waits ignore the time scale";
    // One step of slack, because the window need not begin on a step boundary.
    EXPECT_NEAR(clock.steps - stepsBefore, c.stepsIn200s, 1);
    Time::setTimeScale(1.0f);
  }
}

TEST_F(TimeTest, PausedScaleRunsOnePhysicsStepEveryTwoRealSeconds) {
  Clocked& clock = spawn();
  Time::setTimeScale(0.01f);
  int before = clock.steps;
  while (clock.steps == before) runFrames(1);  // line up with a step
  before = clock.steps;
  // A 0.02 s step at scale 0.01 is due every 2 real seconds: 1.9 s falls just short of it, and 0.2
  // s more passes it but not the next.
  runSeconds(1.9);
  EXPECT_EQ(clock.steps, before);
  runSeconds(0.2);
  EXPECT_EQ(clock.steps, before + 1);
  Time::setTimeScale(0.0f);
  runSeconds(10.0);
  EXPECT_EQ(clock.steps, before + 1) << "time scale 0 runs no step";
}

// The 5 s frame counts as 1/3 s, which holds 16 whole steps of 0.02 s. At scale 2 the scaled delta
// is 2/3 s, worth 33 steps, yet the bound stays 16.
TEST_F(TimeTest, LongFrameIsClampedAndRunsBoundedSteps) {
  // Faster than real time a long frame leaves more behind than its steps can run: the rest is
  // dropped too.
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    Clocked& clock = spawn();
    Time::setTimeScale(scale);
    int before = clock.steps;
    runFrames(1, 5.0);  // a 5 s hitch
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
    // The scale multiplies the clamped delta, so the scaled one may exceed 1/3 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), scale / 3.0f);
    EXPECT_LE(clock.steps - before, 16) << "at most maximumDeltaTime / fixedDeltaTime steps";
    before = clock.steps;
    runFrames(1, 1.0 / 60.0);
    EXPECT_LE(clock.steps - before, 2) << "no backlog is chased in later frames";
    Time::setTimeScale(1.0f);
  }
}

TEST_F(TimeTest, InvokeRepeatingKeepsItsPeriodAndCancelsByMethod) {
  Clocked& clock = spawn();
  clock.invokeRepeating(&Clocked::tick, 1.0f, 0.5f);
  clock.invoke(&Clocked::invoked, 10.0f);
  EXPECT_TRUE(clock.isInvoking(&Clocked::tick));
  // Stops between the calls due at 2.0 and 2.5, so frame rounding cannot change the count.
  runSeconds(2.1);
  EXPECT_EQ(clock.ticks, 3);  // at 1.0, 1.5, 2.0
  clock.cancelInvoke(&Clocked::tick);
  EXPECT_FALSE(clock.isInvoking(&Clocked::tick));
  EXPECT_TRUE(clock.isInvoking(&Clocked::invoked)) << "other methods stay scheduled";
  runSeconds(2.0);
  EXPECT_EQ(clock.ticks, 3);
  // Without a method it cancels everything, here the call due at 10 s, which is still waiting
  // after 4.1 s.
  clock.cancelInvoke();
  EXPECT_FALSE(clock.isInvoking());
}

TEST_F(TimeTest, ARepeatingInvokeWithoutAPeriodLogsAndRunsOnce) {
  for (const float period : {0.0f, -1.0f}) {
    Clocked& clock = spawn();
    // The log spans both passes, so errors are counted as a difference.
    const int errorsBefore = log.errorCount();
    clock.invokeRepeating(&Clocked::tick, 0.1f, period);
    runSeconds(1.0);
    EXPECT_EQ(clock.ticks, 1) << "period " << period;
    EXPECT_EQ(log.errorCount() - errorsBefore, 1) << "period " << period;
    EXPECT_FALSE(clock.isInvoking(&Clocked::tick)) << "period " << period;
  }
}

TEST_F(TimeTest, DestroyedComponentsInvocationsNeverRun) {
  Clocked& clock = spawn();
  clock.invokeRepeating(&Clocked::tick, 0.1f, 0.1f);
  engine::destroy(clock.gameObject());
  runSeconds(1.0);
  // An empty queue shows that the entry itself is gone, not just skipped when due.
  EXPECT_EQ(engine().invocations().waitingCount(), 0u);
}

// Draws from the global generator on its invocations and logs what it drew.
class Drawer : public Component {
 public:
  // 0.37 s is 22.2 frames at 60 per second, so the calls are unevenly spaced in frames and the
  // logged times test the scheduling too.
  void start() override { invokeRepeating(&Drawer::draw, 0.1f, 0.37f); }
  void draw() {
    engine::Log::info(std::to_string(engine::Random::range(0, 1000)) + " at " +
                      std::to_string(engine::Time::time()));
  }
};

TEST(Determinism, SameSeedAndFrameTimeGiveTheSameLog) {
  auto run = [] {
    std::vector<std::string> lines;
    engine::Engine e(engine::EngineConfig{42});
    auto id = engine::Log::addListener([&](const engine::LogMessage& m) { lines.push_back(m.message); });
    e.registerScene("S", [] { GameObject::create("D").addComponent<Drawer>(); });
    e.loadScene("S");
    // 600 frames make 10 s: calls from 0.1 s on, every 0.37 s, give about 27 lines. The check for
    // more than 20 keeps two empty logs from passing as equal.
    for (int i = 0; i < 600; ++i) e.frame(1.0 / 60.0);
    // The listener refers to the local lines, so it must go before run returns.
    engine::Log::removeListener(id);
    return lines;
  };
  auto first = run();
  EXPECT_GT(first.size(), 20u);
  EXPECT_EQ(first, run());
}

}  // namespace
