/*
 * Checks when routines owned by a component run and what ends them. startRoutine runs the body at
 * once up to its first co_await, and each later frame resumes it for one more step, which Stepper
 * counts. Finishing, stopRoutine, deactivating the object and destroying it each end a routine.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Component;
using engine::GameObject;

class Stepper : public Component {
 public:
  int steps = 0;
  bool finished = false;
  engine::Routine everyFrame(int count) {
    for (int i = 0; i < count; ++i) {
      ++steps;
      co_await engine::nextFrame();
    }
    finished = true;
  }
  engine::Routine deactivateSelfThenContinue() {
    ++steps;
    gameObject().setActive(false);  // stops this very routine once it suspends
    co_await engine::nextFrame();
    // Reached only if the routine outlived the deactivation, which would make steps 2.
    ++steps;
  }
};

class RoutineTest : public testing_support::EngineFixture {
 protected:
  Stepper& spawn() {
    Stepper* s = nullptr;
    // s is set while the scene is being built, so the load has to be complete before it is
    // dereferenced.
    loadSceneNow("R", [&] { s = &GameObject::create("S").addComponent<Stepper>(); });
    return *s;
  }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
  Stepper& s = spawn();
  auto h = s.startRoutine(s.everyFrame(3));
  EXPECT_EQ(s.steps, 1);
  runFrames(1);
  EXPECT_EQ(s.steps, 2);
  // The third step comes in the first of these frames; the second leaves the loop and sets
  // finished.
  runFrames(2);
  EXPECT_TRUE(s.finished);
  EXPECT_FALSE(engine().routines().alive(h));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesForGood) {
  Stepper& s = spawn();
  s.startRoutine(s.everyFrame(100));
  runFrames(2);
  int before = s.steps;
  s.gameObject().setActive(false);
  runFrames(3);
  // Activating again must not resume the routine: steps stays at 3, one from the start and two
  // from the frames.
  s.gameObject().setActive(true);
  runFrames(3);
  EXPECT_EQ(s.steps, before);
  EXPECT_EQ(engine().routines().aliveCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
  Stepper& s = spawn();
  s.startRoutine(s.deactivateSelfThenContinue());
  runFrames(3);
  EXPECT_EQ(s.steps, 1);
  EXPECT_EQ(engine().routines().aliveCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndDoesNothing) {
  Stepper& s = spawn();
  s.gameObject().setActive(false);
  s.startRoutine(s.everyFrame(3));
  // The start is refused before the first step, which would otherwise have run inside
  // startRoutine.
  EXPECT_EQ(s.steps, 0);
  EXPECT_EQ(log.countContaining("is inactive"), 1);
}

TEST_F(RoutineTest, StopRoutineAndDestroyEndTheRoutine) {
  Stepper& s = spawn();
  auto a = s.startRoutine(s.everyFrame(100));
  s.startRoutine(s.everyFrame(100));
  s.stopRoutine(a);
  runFrames(1);
  EXPECT_EQ(s.steps, 3) << "two first steps, then only the second routine advanced";
  engine::destroy(s.gameObject());
  runFrames(2);
  EXPECT_EQ(engine().routines().aliveCount(), 0u);
}

}  // namespace
