/*
 * Checks a component that lets callers drive an animator's parameters by their index in two name
 * lists, one for booleans and one for triggers. The fixture puts an animator and the component on
 * one object and fills the lists. Tests call the component, then read the result from the
 * animator: booleans directly, triggers through the state they lead to. Bad indexes and an absent
 * animator must end in one logged error.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"
#include "ui/MyAnimatorController.h"

namespace {

using engine::AnimatorCondition;
using Ravelin::Utilities::MyAnimatorController;

class MyAnimatorControllerTest : public testing_support::EngineFixture {
 protected:
  MyAnimatorControllerTest() {
    loadSceneNow("Menu", [&] {
      engine::GameObject& door = engine::GameObject::create("Door");
      auto& a = door.addComponent<engine::Animator>();
      // "Open" starts off and "Lit" on, so both directions can be tested. Only "Knock" leads out
      // of "Idle", so the current state tells whether the trigger took effect.
      a.setController(engine::AnimatorControllerBuilder()
                          .addBool("Open", false)
                          .addBool("Lit", true)
                          .addTrigger("Knock")
                          .addState("Idle")
                          .addState("Shaking")
                          .addTransition("Idle", "Shaking", {AnimatorCondition::triggerSet("Knock")})
                          .build());
      auto& c = door.addComponent<MyAnimatorController>();
      // The order sets the indexes: 0 is "Open" and 1 is "Lit". Triggers have a list of their own,
      // in which 0 is "Knock".
      c.booleanParameters = {"Open", "Lit"};
      c.triggerParameters = {"Knock"};
      animator = engine::Ref<engine::Animator>(a);
      switchboard = engine::Ref<MyAnimatorController>(c);
    });
    runFrames(1);
  }

  engine::Ref<engine::Animator> animator;
  engine::Ref<MyAnimatorController> switchboard;
};

TEST_F(MyAnimatorControllerTest, DrivesTheBooleansByIndex) {
  switchboard->toggleBoolean(0);
  EXPECT_TRUE(animator->getBool("Open"));
  switchboard->toggleBoolean(0);
  EXPECT_FALSE(animator->getBool("Open"));
  switchboard->turnOffBoolean(1);
  EXPECT_FALSE(animator->getBool("Lit"));
  switchboard->turnOnBoolean(1);
  // The second call must leave the value on; a toggle would switch it off again.
  switchboard->turnOnBoolean(1);
  EXPECT_TRUE(animator->getBool("Lit"));
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(MyAnimatorControllerTest, SetsAndResetsTriggersByIndex) {
  switchboard->setTrigger(0);
  // No frame runs between setting and resetting, so the animator has no chance to act on the
  // trigger and stays in "Idle".
  switchboard->ResetTrigger(0);
  runFrames(2);
  EXPECT_EQ(animator->currentState(), "Idle");
  switchboard->setTrigger(0);
  runFrames(1);
  EXPECT_EQ(animator->currentState(), "Shaking");
}

TEST_F(MyAnimatorControllerTest, AnIndexOutsideItsListLogsOneErrorAndDoesNothing) {
  // With two booleans and one trigger, 2 and 1 are the first indexes past the end of their lists;
  // the others lie below zero or well beyond.
  const std::function<void()> calls[] = {
      [&] { switchboard->toggleBoolean(2); }, [&] { switchboard->turnOnBoolean(-1); },
      [&] { switchboard->turnOffBoolean(7); }, [&] { switchboard->setTrigger(1); },
      [&] { switchboard->ResetTrigger(-3); },
  };
  for (const auto& call : calls) {
    log.clear();
    call();
    EXPECT_EQ(log.errorCount(), 1);
    EXPECT_EQ(log.lines().size(), 1u);
  }
  // A trigger that had been set by mistake would only show after a frame, when the state changes.
  runFrames(1);
  EXPECT_FALSE(animator->getBool("Open"));
  EXPECT_TRUE(animator->getBool("Lit"));
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(MyAnimatorControllerTest, WithoutAnAnimatorEachCallSaysSo) {
  loadSceneNow("Bare", [&] {
    auto& c = engine::GameObject::create("Sign").addComponent<MyAnimatorController>();
    c.booleanParameters = {"Open"};
    switchboard = engine::Ref<MyAnimatorController>(c);
  });
  runFrames(1);
  // Index 0 is valid here, so the error must come from the absent animator and not from the range
  // check.
  switchboard->turnOnBoolean(0);
  EXPECT_EQ(log.errorCount(), 1);
}

}  // namespace
