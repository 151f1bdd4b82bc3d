/*
 * Sends a car into a box volume and checks when the volume's relay calls its listeners, re-arms
 * itself and destroys objects. The fixture counts trigger and collision callbacks; the tests set
 * the relay's public flags and delays, move the car, step the physics and compare the counts.
 * Entry goes by the collider's tag and collision by the tag of the object with the body, which the
 * child collider tests tell apart.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "physics/CollisionAndTriggerHandler.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "support/PhysicsFixture.h"

namespace physics_test {
namespace {

using Ravelin::Utilities::CollisionAndTriggerHandler;
using engine::Vector3;

// Far enough from the volume at the origin for the car to rest here without touching it.
constexpr Vector3 kOutside{0.0f, 0.0f, -6.0f};

class RelayTest : public PhysicsFixture {
 protected:
  RelayTest() {
    car.gameObject().setTag("Player");
    relay.comparingTag = "Player";
    relay.triggerCallBack.add([this] { ++triggers; });
    relay.collisionCallBack.add([this] { ++collisions; });
  }
  // Teleports the car into the volume and out again, with a few steps each way.
  void passThrough() {
    // Physics notices the overlap and its end only while stepping, so both moves are followed by
    // 0.1 s. Without the way out, the next pass would not count as a new entry. A whole pass takes
    // about 0.2 s.
    car.transform().setPosition(Vector3::zero());
    runSeconds(0.1);
    car.transform().setPosition(kOutside);
    runSeconds(0.1);
  }

  // Members are initialised in this order: relay is added to volume, so volume has to come first,
  // and the constructor body then uses both relay and car.
  engine::GameObject& volume = triggerBox("Volume", Vector3::zero(), {2.0f, 2.0f, 2.0f});
  CollisionAndTriggerHandler& relay = volume.addComponent<CollisionAndTriggerHandler>();
  engine::Rigidbody& car = bodyBox("Car", kOutside);
  int triggers = 0;
  int collisions = 0;
};

struct GateCase {
  const char* name;
  bool armed;
  const char* carTag;
  bool reset;
  int fires;  // over three passes 0.3 s apart
  friend void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
};

class TriggerGateTest : public RelayTest, public testing::WithParamInterface<GateCase> {};

TEST_P(TriggerGateTest, FiresOncePerArmingForTheTaggedObjectOnly) {
  const GateCase& c = GetParam();
  relay.isTriggerToBeCalled = c.armed;
  relay.isResetAfterTrigger = c.reset;
  // Shorter than a pass, so with reset on the relay is armed again before the next entry, and
  // ReArming fires on all three passes.
  relay.resetAfterTriggerTime = 0.05f;
  car.gameObject().setTag(c.carTag);
  for (int pass = 0; pass < 3; ++pass) passThrough();
  EXPECT_EQ(triggers, c.fires);
  EXPECT_EQ(log.count("Trigger Called"), c.fires);
  EXPECT_EQ(collisions, 0);
  // The relay ends up armed if it began armed and either did not fire or was re-armed. ArmedTagged
  // gives false, ArmedOtherTag and ReArming give true. SpentWithReset stays false: the reset
  // follows a firing and does not arm a relay by itself.
  EXPECT_EQ(relay.isTriggerToBeCalled, c.armed && (c.fires == 0 || c.reset));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TriggerGateTest,
    testing::Values(GateCase{"ArmedTagged", true, "Player", false, 1},
                    GateCase{"ArmedOtherTag", true, "Enemy", false, 0},
                    GateCase{"Spent", false, "Player", false, 0},
                    GateCase{"SpentWithReset", false, "Player", true, 0},
                    GateCase{"ReArming", true, "Player", true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RelayTest, IgnoresEntriesUntilTheResetDelayHasPassed) {
  relay.isTriggerToBeCalled = true;
  relay.isResetAfterTrigger = true;
  relay.resetAfterTriggerTime = 2.0f;
  passThrough();
  ASSERT_EQ(triggers, 1);
  // Entries fall at about 0 s, 1 s (0.2 + 0.8) and 3 s (1.2 + 1.8). Against a delay of 2 s the
  // second is ignored and the third fires.
  runSeconds(0.8);
  passThrough();  // about 1 s after the first entry
  EXPECT_EQ(triggers, 1);
  runSeconds(1.8);
  passThrough();  // about 3 s after the first entry
  EXPECT_EQ(triggers, 2);
}

TEST_F(RelayTest, ResetDelayStretchesWhilePaused) {
  relay.isTriggerToBeCalled = true;
  relay.isResetAfterTrigger = true;
  relay.resetAfterTriggerTime = 0.05f;
  car.transform().setPosition(Vector3::zero());
  ASSERT_TRUE(runUntil([&] { return triggers == 1; }));
  // The delay counts game time: at a scale of 0.01, 0.05 s takes 5 real seconds. After 3 s only
  // 0.03 s has gone by, after 6 s it is 0.06 s.
  engine::Time::setTimeScale(0.01f);
  runSeconds(3.0);  // 0.03 s of game time
  EXPECT_FALSE(relay.isTriggerToBeCalled);
  runSeconds(3.0);
  EXPECT_TRUE(relay.isTriggerToBeCalled);
}

TEST_F(RelayTest, DestroysTheEnteringObjectAfterItsDelay) {
  relay.isTriggerToBeCalled = true;
  relay.isTriggeredObjectDestroyAfterTrigger = true;
  relay.triggeredObjectDestroyAfterTriggerTime = 1.0f;
  // The Ref turns false once the object is destroyed. The plain reference car must not be used
  // after that point, so the checks go through carRef.
  const engine::Ref<engine::GameObject> carRef(car.gameObject());
  car.transform().setPosition(Vector3::zero());
  ASSERT_TRUE(runUntil([&] { return triggers == 1; }));
  runSeconds(0.9);
  EXPECT_TRUE(carRef);
  runSeconds(0.2);
  EXPECT_FALSE(carRef);
  EXPECT_TRUE(engine::Ref<engine::GameObject>(volume));
}

// The volume goes while its 1 s re-arm is still pending. Running 1.5 s further passes the moment
// when the re-arm was due, which must bring neither an error nor another call.
TEST_F(RelayTest, OwnObjectDestroyedAtOnceIsGoneBeforeItsReArm) {
  relay.isTriggerToBeCalled = true;
  relay.isScriptedObjectDestroyAfterTrigger = true;
  relay.isResetAfterTrigger = true;
  relay.resetAfterTriggerTime = 1.0f;
  const engine::Ref<CollisionAndTriggerHandler> relayRef(relay);
  car.transform().setPosition(Vector3::zero());
  ASSERT_TRUE(runUntil([&] { return triggers == 1; }));
  runFrames(2);
  EXPECT_FALSE(relayRef);
  runSeconds(1.5);
  EXPECT_EQ(triggers, 1);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(RelayTest, ReArmIsLostWhenTheEventDeactivatesTheRelay) {
  relay.isTriggerToBeCalled = true;
  relay.isResetAfterTrigger = true;
  relay.resetAfterTriggerTime = 0.1f;
  // Runs inside the relay's own event, so the volume is already inactive when the event returns.
  // Activating it again later does not bring the re-arm back, even after 0.5 s against a delay of
  // 0.1 s.
  relay.triggerCallBack.add([this] { volume.setActive(false); });
  passThrough();
  volume.setActive(true);
  runSeconds(0.5);
  EXPECT_EQ(triggers, 1);
  EXPECT_FALSE(relay.isTriggerToBeCalled);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// A vehicle whose body sits on the root and whose collider sits on a child tagged differently.
class ChildColliderTest : public RelayTest, public testing::WithParamInterface<const char*> {
 protected:
  // Runs after the RelayTest constructor and replaces its comparingTag. With the root's collider
  // off, the shell is what touches the volume, while the root keeps the body and the tag "Player".
  ChildColliderTest() {
    car.gameObject().getComponent<engine::BoxCollider>()->setEnabled(false);
    shell.addComponent<engine::BoxCollider>();
    shell.setTag("Shell");
    relay.comparingTag = GetParam();
  }
  engine::GameObject& shell = engine::GameObject::create("Shell", &car.transform());
};

TEST_P(ChildColliderTest, TriggerComparesTheEnteringColliderOwnTag) {
  relay.isTriggerToBeCalled = true;
  passThrough();
  EXPECT_EQ(triggers, relay.comparingTag == "Shell" ? 1 : 0);
}

TEST_P(ChildColliderTest, CollisionComparesTheTagOfTheObjectCarryingTheBody) {
  // Turns the volume solid, so the car hits it instead of entering it; the trigger count must stay
  // at 0.
  volume.getComponent<engine::BoxCollider>()->setIsTrigger(false);
  relay.isCollisionToBeCalled = true;
  relay.isCollidedObjectDestroyAfterCollision = true;
  relay.collidedObjectDestroyAfterColliderTime = 0.5f;
  const engine::Ref<engine::GameObject> carRef(car.gameObject());
  // Starts close by and moves towards the volume. The 1 s run has to cover the approach as well as
  // the 0.5 s before the car is destroyed.
  car.transform().setPosition({0.0f, 0.0f, -2.0f});
  car.setVelocity({0.0f, 0.0f, 3.0f});
  runSeconds(1.0);
  const bool matches = relay.comparingTag == "Player";
  EXPECT_EQ(collisions, matches ? 1 : 0);
  EXPECT_EQ(log.count("Collision called"), matches ? 1 : 0);
  EXPECT_EQ(static_cast<bool>(carRef), !matches) << "the root is what gets destroyed";
  EXPECT_EQ(triggers, 0);
}

INSTANTIATE_TEST_SUITE_P(Tags, ChildColliderTest, testing::Values("Player", "Shell"));

}  // namespace
}  // namespace physics_test
