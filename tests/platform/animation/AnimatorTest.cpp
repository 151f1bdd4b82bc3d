/*
 * Checks the Animator state machine by building small controllers, setting bools and triggers, and
 * reading the state after each frame. Setting a parameter only stores it; running a frame takes at
 * most one transition, the first from the current state whose conditions all hold. A trigger stays
 * set until the transition it fires uses it or resetTrigger() clears it. Misused names and bad
 * builder entries are logged and otherwise ignored.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorControllerBuilder;

// A door: Closed -(Open true)-> Opened -(Open false)-> Closed; Knock pops Closed -> Shaking, which
// returns to Closed on its own; Slam (with Open false) takes Opened -> Slammed.
std::shared_ptr<const engine::AnimatorController> door() {
  // The order of the transitions matters. Opened -> Slammed stands before Opened -> Closed because
  // both hold once Open is false and Slam is set, and the earlier one is taken. Shaking has no
  // conditions on its way out, so it lasts a single frame.
  return AnimatorControllerBuilder()
      .addBool("Open")
      .addTrigger("Knock")
      .addTrigger("Slam")
      .addState("Closed")
      .addState("Opened")
      .addState("Shaking")
      .addState("Slammed")
      .addTransition("Closed", "Opened", {AnimatorCondition::boolEquals("Open", true)})
      .addTransition("Opened", "Slammed",
                     {AnimatorCondition::triggerSet("Slam"), AnimatorCondition::boolEquals("Open", false)})
      .addTransition("Opened", "Closed", {AnimatorCondition::boolEquals("Open", false)})
      .addTransition("Closed", "Shaking", {AnimatorCondition::triggerSet("Knock")})
      .addTransition("Shaking", "Closed", {})
      .build();
}

class AnimatorTest : public testing_support::EngineFixture {
 protected:
  Animator& animator() {
    // The object owns the component, so the reference is good only while the door exists. The name
    // "Door" is also what the log check on misused names looks for.
    auto& a = engine::GameObject::create("Door").addComponent<Animator>();
    a.setController(door());
    return a;
  }
};

TEST_F(AnimatorTest, StartsInTheEntryStateWithDefaults) {
  Animator& a = animator();
  EXPECT_EQ(a.currentState(), "Closed");
  EXPECT_FALSE(a.getBool("Open"));
  runFrames(3);
  EXPECT_EQ(a.currentState(), "Closed");
}

TEST_F(AnimatorTest, TakesOneTransitionPerFrameWhenItsConditionsHold) {
  Animator& a = animator();
  struct Step {
    const char* action;  // "open", "close", "knock", "slam" or "" for a plain frame
    const char* stateAfterFrame;
  };
  // The last two steps belong together: Slam is set while Open is still true, so nothing fires and
  // the trigger stays pending. When Open turns false a frame later, both ways out of Opened hold
  // and Slammed wins.
  const Step steps[] = {
      {"open", "Opened"},  {"", "Opened"},      {"close", "Closed"}, {"knock", "Shaking"},
      {"", "Closed"},      {"open", "Opened"},  {"slam", "Opened"},  // Slam needs Open false
      {"close", "Slammed"},                                       // earlier transition wins
  };
  for (const Step& s : steps) {
    std::string action = s.action;
    if (action == "open") a.setBool("Open", true);
    if (action == "close") a.setBool("Open", false);
    if (action == "knock") a.setTrigger("Knock");
    if (action == "slam") a.setTrigger("Slam");
    // One frame for each step, since a second would already carry Shaking back to Closed.
    runFrames(1);
    EXPECT_EQ(a.currentState(), s.stateAfterFrame) << "after '" << action << "'";
  }
}

TEST_F(AnimatorTest, ATriggerIsConsumedOnlyByTheTransitionItFires) {
  Animator& a = animator();
  a.setBool("Open", true);
  a.setTrigger("Knock");  // Closed -> Opened fires first: Knock is not tested, so it stays set
  runFrames(1);
  EXPECT_EQ(a.currentState(), "Opened");
  a.setBool("Open", false);
  runFrames(1);
  // Knock is still pending and would fire from Closed, but this frame has already spent its one
  // transition on getting there.
  EXPECT_EQ(a.currentState(), "Closed");
  runFrames(1);
  EXPECT_EQ(a.currentState(), "Shaking");  // the kept Knock fires now and is used up
  runFrames(1);
  EXPECT_EQ(a.currentState(), "Closed");
  runFrames(3);
  EXPECT_EQ(a.currentState(), "Closed");  // consumed: no second shake
}

TEST_F(AnimatorTest, ResetTriggerClearsAPendingTrigger) {
  Animator& a = animator();
  a.setTrigger("Knock");
  a.resetTrigger("Knock");
  // Had the trigger survived, the first frame would reach Shaking and the second would return to
  // Closed.
  runFrames(2);
  EXPECT_EQ(a.currentState(), "Closed");
}

TEST_F(AnimatorTest, UnknownOrWrongKindNamesLogOneErrorAndChangeNothing) {
  Animator& a = animator();
  // The lambdas capture nothing, so they convert to plain function pointers and take the animator
  // as their argument.
  struct Case {
    const char* what;
    void (*call)(Animator&);
  };
  const Case cases[] = {
      {"setBool unknown", [](Animator& x) { x.setBool("Missing", true); }},
      {"getBool unknown", [](Animator& x) { EXPECT_FALSE(x.getBool("Missing")); }},
      {"setTrigger unknown", [](Animator& x) { x.setTrigger("Missing"); }},
      {"resetTrigger unknown", [](Animator& x) { x.resetTrigger("Missing"); }},
      {"setBool on a trigger", [](Animator& x) { x.setBool("Knock", true); }},
      {"setTrigger on a bool", [](Animator& x) { x.setTrigger("Open"); }},
  };
  for (const Case& c : cases) {
    // Cleared for each case so that the count of one belongs to this call alone; the frame run
    // afterwards must add no further error.
    log.clear();
    c.call(a);
    runFrames(1);
    EXPECT_EQ(log.errorCount(), 1) << c.what;
    EXPECT_EQ(log.countContaining("Animator on 'Door'"), 1) << c.what;
    EXPECT_EQ(a.currentState(), "Closed") << c.what;
  }
  // The rejected setTrigger("Open") must not have switched the bool on.
  EXPECT_FALSE(a.getBool("Open"));
}

TEST_F(AnimatorTest, WithoutAControllerEveryNameIsUnknown) {
  auto& a = engine::GameObject::create("Bare").addComponent<Animator>();
  // No controller means no states, and the current state reads as an empty name.
  EXPECT_EQ(a.currentState(), "");
  a.setBool("Open", true);
  runFrames(1);
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(AnimatorTest, BuilderLeavesOutBadEntriesWithOneErrorEach) {
  auto controller = AnimatorControllerBuilder()
                        .addBool("Open")
                        .addBool("Open")                                     // duplicate
                        .addState("A")
                        .addState("A")                                       // duplicate
                        .addState("B")
                        .addTransition("A", "Nowhere", {})                   // unknown state
                        .addTransition("A", "B", {AnimatorCondition::triggerSet("Open")})  // wrong kind
                        .addTransition("A", "B", {AnimatorCondition::boolEquals("Open", true)})
                        .build();
  // Two duplicates, one unknown state and one condition of the wrong kind. Each bad entry is
  // dropped by itself and the chain goes on.
  EXPECT_EQ(log.errorCount(), 4);
  EXPECT_EQ(controller->parameters().size(), 1u);
  EXPECT_EQ(controller->states().size(), 2u);
  // Of the three A transitions only the one with a valid bool condition is kept.
  ASSERT_EQ(controller->transitions().size(), 1u);

  // Runs the reduced controller to show that the good entries still work: it starts in A, the
  // first state added, and Open takes it to B.
  auto& a = engine::GameObject::create("Built").addComponent<Animator>();
  a.setController(controller);
  a.setBool("Open", true);
  runFrames(1);
  EXPECT_EQ(a.currentState(), "B");
}

}  // namespace
