/*
 * Checks an activator that shows, hides, destroys or reloads after a delay of its own for each
 * entry. loadStage builds a small scene from a plan and keeps references to its root objects;
 * tests then advance time and ask by name whether an object still exists or is shown. Those
 * references outlive the objects, which is how destruction and scene reloads become visible.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "props/TimedObjectActivator.h"
#include "support/EngineFixture.h"

namespace {

using Ravelin::Utilities::TimedObjectActivator;
using Action = TimedObjectActivator::Action;

class TimedObjectActivatorTest : public testing_support::EngineFixture {
 protected:
  // Targets are given by name because the objects don't exist until the scene is built.
  struct Planned {
    const char* target;  // name of an object of the scene, or nullptr
    Action action;
    float delay;
  };

  /// Loads "Stage" with the objects "Sign" (inactive), "Crate" and "Ramp" and an activator
  /// running `plan`.
  void loadStage(std::vector<Planned> plan) {
    // The plan is captured by copy because a reload runs this builder again, after loadStage has
    // returned and its parameter is gone.
    loadSceneNow("Stage", [this, plan] {
      ++builds;
      engine::GameObject& sign = engine::GameObject::create("Sign");
      sign.setActive(false);
      engine::GameObject::create("Crate");
      engine::GameObject::create("Ramp");
      auto& activator = engine::GameObject::create("Activator").addComponent<TimedObjectActivator>();
      for (const Planned& p : plan) {
        // Stays null when the plan names no target, which gives an entry without one.
        engine::GameObject* target = nullptr;
        if (p.target) {
          for (engine::GameObject* root : engine().activeScene().rootObjects()) {
            if (root->name() == p.target) target = root;
          }
        }
        activator.entries.entries.push_back({engine::Ref<engine::GameObject>(target), p.action, p.delay});
      }
    });
    // Filled once, after the first build. A reload doesn't refresh the list, so its references go
    // empty instead of finding the new scene's objects of the same name.
    for (engine::GameObject* root : engine().activeScene().rootObjects()) {
      objects.push_back(engine::Ref<engine::GameObject>(root));
    }
  }

  engine::Ref<engine::GameObject> object(const char* name) const {
    // A reference to a destroyed object tests false, so it has to be checked before its name is
    // read.
    for (const auto& o : objects) {
      if (o && o->name() == name) return o;
    }
    return {};
  }
  // False for a hidden object and for a destroyed one alike; use object() to tell them apart.
  bool shown(const char* name) const { return object(name) && object(name)->activeSelf(); }

  std::vector<engine::Ref<engine::GameObject>> objects;
  int builds = 0;
};

TEST_F(TimedObjectActivatorTest, EntriesRunInParallelEachOnItsOwnDelay) {
  // The first two entries share a target and are listed against their due order, so a queue that
  // waited for each entry in turn would fail. The checks fall at 0.9, 1.1, 1.9, 2.1, 3.1 and 8.1
  // s.
  loadStage({{"Sign", Action::Deactivate, 3.0f},
             {"Sign", Action::Activate, 1.0f},
             {"Crate", Action::Destroy, 2.0f},
             {"Ramp", Action::Call, 0.5f}});
  runSeconds(0.9);
  EXPECT_FALSE(shown("Sign"));
  runSeconds(0.2);
  EXPECT_TRUE(shown("Sign"));
  runSeconds(0.8);
  EXPECT_TRUE(object("Crate"));
  runSeconds(0.2);
  EXPECT_FALSE(object("Crate"));
  EXPECT_TRUE(shown("Sign"));
  runSeconds(1.0);
  EXPECT_FALSE(shown("Sign"));
  runSeconds(5.0);
  EXPECT_TRUE(shown("Ramp"));
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(TimedObjectActivatorTest, DelaysCountScaledTime) {
  engine::Time::setTimeScale(0.01f);
  loadStage({{"Sign", Action::Activate, 1.0f}});
  // 90 s at 0.01 is 0.9 s of game time; the next wait brings it to 1.01 s.
  runSeconds(90.0, 0.1);
  EXPECT_FALSE(shown("Sign"));
  runSeconds(11.0, 0.1);
  EXPECT_TRUE(shown("Sign"));
}

// What a countdown shows must end in the very frame the action runs, at either speed.
TEST_F(TimedObjectActivatorTest, SecondsLeftRunOutInTheFrameTheActionRuns) {
  loadStage({{"Ramp", Action::Deactivate, 1.5f}});
  const auto& activator = *object("Activator")->getComponent<TimedObjectActivator>();
  const TimedObjectActivator::Entry& entry = activator.entries.entries[0];
  EXPECT_DOUBLE_EQ(activator.secondsLeft(entry), 1.5);
  int frames = 0;
  // Frames 30 to 99 add barely 0.01 s of game time, so the action falls due near frame 160; the
  // 2000 merely stops a run in which it never comes.
  for (; shown("Ramp") && frames < 2000; ++frames) {
    if (frames == 30) engine::Time::setTimeScale(0.01f);  // 0.5 s in: a while at the paused scale
    if (frames == 100) engine::Time::setTimeScale(1.0f);
    EXPECT_GT(activator.secondsLeft(entry), 0.0) << "frame " << frames;
    runFrames(1);
  }
  EXPECT_FALSE(shown("Ramp"));
  EXPECT_EQ(activator.secondsLeft(entry), 0.0);
  // Shows that the loop went through both changes of speed.
  EXPECT_GT(frames, 100);
}

TEST_F(TimedObjectActivatorTest, PendingShowsAndHidesEndWithTheActivatorButRemovalsStillHappen) {
  loadStage({{"Sign", Action::Activate, 1.0f},
             {"Ramp", Action::Deactivate, 1.0f},
             {"Crate", Action::Destroy, 1.0f}});
  object("Activator")->setActive(false);
  runSeconds(2.0);
  EXPECT_FALSE(shown("Sign"));
  EXPECT_TRUE(shown("Ramp"));
  // The removal was handed over when the scene loaded, so switching the activator off no longer
  // holds it back.
  EXPECT_FALSE(object("Crate"));
}

TEST_F(TimedObjectActivatorTest, ReloadLevelReloadsTheSceneDirectlyEveryDelay) {
  loadStage({{nullptr, Action::ReloadLevel, 2.0f}});
  ASSERT_EQ(builds, 1);
  runSeconds(1.9);
  EXPECT_EQ(builds, 1);
  runSeconds(0.2);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(engine().activeScene().name(), "Stage");
  EXPECT_FALSE(object("Crate"));  // the old scene's objects are gone
  // The rebuilt scene has a new activator with a fresh 2 s delay, so the third build comes near 4
  // s, before this wait ends at 4.1 s.
  runSeconds(2.0);
  EXPECT_EQ(builds, 3);
}

TEST_F(TimedObjectActivatorTest, AnEntryWithoutATargetIsReportedWhenItComesDue) {
  loadStage({{nullptr, Action::Activate, 0.5f}, {nullptr, Action::Destroy, 0.5f}});
  EXPECT_EQ(log.errorCount(), 1);  // the removal is handed over at once
  runSeconds(1.0);
  EXPECT_EQ(log.errorCount(), 2);
}

}  // namespace
