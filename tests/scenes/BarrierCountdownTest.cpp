/*
 * Checks that the sign on a timed barrier counts down by the same clock that opens it, at normal
 * and at paused speed. The main test builds the barrier from level data, steps frame by frame
 * until it disappears and records how many frames each number stayed up. A second fixture covers a
 * sign whose activator entry is missing, which must report the problem and stay blank.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "scenes/BarrierCountdown.h"
#include "scenes/LevelContent.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

struct SpeedCase {
  const char* name;
  float timeScale;
  double frameSeconds;
  // One over timeScale * frameSeconds: 0.01 * 1/3 s is 1/300 s of game time per frame, so 300
  // frames make a second.
  int framesPerSecond;  // of the barrier's scaled clock
  // Gives googletest a readable name to print instead of the struct's raw bytes.
  friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }
};

class BarrierCountdownTest : public testing_support::EngineFixture,
                             public testing::WithParamInterface<SpeedCase> {};

// The timed barrier counts 10 down to 1 on its sign, a second per number of the clock that opens
// it (also at the paused scale under the objective panel), and the sign goes with the barrier.
TEST_P(BarrierCountdownTest, TheSignCountsTheBarriersOwnSecondsDownAndGoesWithIt) {
  const SpeedCase& c = GetParam();
  engine::Time::setTimeScale(c.timeScale);
  loadSceneNow("Barrier", [] {
    LevelContent::buildProp(GameObject::create("Level"), {PropKind::TimedBarrier, {0, 0, 0}}, 0);
  });
  GameObject* barrier = nullptr;
  for (GameObject* root : engine().activeScene().rootObjects()) {
    // The barrier is the first child of the level object, and the sign is the first child of the
    // barrier.
    if (root->name() == "Level") barrier = &root->transform().child(0)->gameObject();
  }
  ASSERT_TRUE(barrier);
  const auto* countdown =
      barrier->transform().child(0)->gameObject().getComponent<BarrierCountdown>();
  ASSERT_TRUE(countdown);
  ASSERT_EQ(countdown->displays.size(), 2u);

  struct Run {
    int seconds;
    int frames;
  };
  std::vector<Run> runs;
  int frames = 0;
  // Gives up after 20 s of game time, twice the expected countdown, so a barrier that never opens
  // fails instead of hanging.
  for (; barrier->activeSelf() && frames < 20 * c.framesPerSecond; ++frames) {
    runFrames(1, c.frameSeconds);
    // The sign goes in the same frame as the barrier, so its displays must not be read after that.
    if (!barrier->activeSelf()) break;
    const auto shown = countdown->displays[0]->shown();
    ASSERT_TRUE(shown) << "blank at frame " << frames;
    EXPECT_EQ(countdown->displays[1]->shown(), shown) << "both faces alike";
    // Equal numbers in a row merge into one run: sixty frames of 10 become {10, 60}. A number that
    // was skipped or came back would change the count of runs checked below.
    if (runs.empty() || runs.back().seconds != *shown) runs.push_back({*shown, 0});
    ++runs.back().frames;
  }
  EXPECT_FALSE(barrier->activeSelf());
  ASSERT_EQ(runs.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(runs[i].seconds, 10 - i);
    // One frame of slack, 59 to 61 at 60 per second, allows for rounding where a number changes.
    EXPECT_LE(std::abs(runs[i].frames - c.framesPerSecond), 1) << runs[i].seconds << " shown";
  }
  for (const auto& display : countdown->displays) {
    EXPECT_FALSE(display->gameObject().activeInHierarchy()) << "gone with the barrier";
  }
  EXPECT_EQ(log.errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BarrierCountdownTest,
                         testing::Values(SpeedCase{"Driving", 1.0f, 1.0 / 60, 60},
                                         SpeedCase{"UnderTheObjective", 0.01f, 1.0 / 3, 300}),
                         [](const auto& info) { return std::string(info.param.name); });

class BarrierCountdownWiringTest : public testing_support::EngineFixture {};

TEST_F(BarrierCountdownWiringTest, WithoutItsActivatorEntryTheSignSaysSoOnceAndStaysBlank) {
  // Declared outside the builder so that the sign can still be reached once the scene has loaded.
  engine::Ref<BarrierCountdown> countdown;
  loadSceneNow("Barrier", [&countdown] {
    GameObject& barrier = GameObject::create("Gate");
    auto& activator = barrier.addComponent<Ravelin::Utilities::TimedObjectActivator>();
    // The activator's list is empty: there is no entry 0.
    countdown = engine::Ref<BarrierCountdown>(
        BarrierCountdown::add(barrier, {10, 2, 0.5f}, activator, 0));
  });
  // Several frames, so that an error logged every frame would show up as more than one.
  runFrames(3);
  ASSERT_TRUE(countdown);
  EXPECT_FALSE(countdown->displays[0]->shown());
  EXPECT_EQ(
      log.count("BarrierCountdown of 'Gate': no activator entry 0; the countdown stays blank"), 1);
  EXPECT_EQ(log.errorCount(), 1);
}

}  // namespace
