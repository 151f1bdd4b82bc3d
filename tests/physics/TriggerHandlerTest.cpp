/*
 * Moves boxes through a trigger volume and counts the enter, stay and exit events that
 * TriggerHandler relays to its subscribers, along with the lines it logs.
 */
#include <gtest/gtest.h>

#include "physics/TriggerHandler.h"
#include "support/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

class TriggerHandlerTest : public PhysicsFixture {
 protected:
  TriggerHandlerTest() {
    relay = &triggerBox("Gate", Vector3::zero(), {2.0f, 2.0f, 2.0f})
                 .addComponent<Ravelin::Utilities::TriggerHandler>();
    relay->comparingTag = "Player";
    relay->TriggerEnterEvent.add([this] { ++enters; });
    relay->TriggerStayEvent.add([this] { ++stays; });
    relay->TriggerExitEvent.add([this] { ++exits; });
  }

  Ravelin::Utilities::TriggerHandler* relay = nullptr;
  int enters = 0;
  int stays = 0;
  int exits = 0;
};

TEST_F(TriggerHandlerTest, RelaysEnterStayAndExitOfAnyTag) {
  engine::Rigidbody& crate = bodyBox("Crate", {0.0f, 0.0f, -4.0f});
  // Differs from the relay's comparingTag, which must not filter these events.
  crate.gameObject().setTag("Enemy");
  crate.setVelocity({0.0f, 0.0f, 4.0f});
  // Stops at the first exit, so stays then covers the whole passage.
  ASSERT_TRUE(runUntil([&] { return exits > 0; }));

  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
  // Inside from z = -1.5 to 1.5 at 4 m/s: about 0.75 s, a stay per 0.02 s step.
  EXPECT_NEAR(stays, 37, 5);
  EXPECT_EQ(log.count("Trigger Enter"), 1);
  EXPECT_EQ(log.count("Trigger Stay"), stays);
  EXPECT_EQ(log.count("Trigger Exit"), 1);
}

TEST_F(TriggerHandlerTest, StaysOncePerStepForEachColliderInside) {
  bodyBox("A", {-0.6f, 0.0f, 0.0f});
  bodyBox("B", {0.6f, 0.0f, 0.0f});
  runSeconds(0.5);
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(exits, 0);
  // Two colliders inside add two stays per step, so the total is even. At 0.02 s a step, 0.5 s
  // holds 25 steps; asking for 20 leaves room for those at the start.
  EXPECT_EQ(stays % 2, 0);
  EXPECT_GE(stays, 2 * 20);
}

}  // namespace
}  // namespace physics_test
