#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physics_test::box;
using physics_test::kStep;
using physics_test::Recorder;

class TriggerTest : public testing_support::EngineFixture {
 protected:
  // A still body of two boxes inside a static trigger.
  void build() {
    zone = &physics_test::triggerBox("Zone", Vector3::zero(), {10, 10, 10});
    zoneHears = &zone->addComponent<Recorder>();
    body = &GameObject::create("Body");
    body->addComponent<Rigidbody>().setUseGravity(false);
    bodyHears = &body->addComponent<Recorder>();
    // Left is made before Right, and the tests expect the enters in that order.
    left = &box("Left", {-1, 0, 0}, Vector3::one(), 0.0f, &body->transform());
    right = &box("Right", {1, 0, 0}, Vector3::one(), 0.0f, &body->transform());
  }
  // The scene owns these objects. build() sets the pointers anew, and they mustn't be used once
  // their objects are destroyed.
  GameObject* zone = nullptr;
  GameObject* body = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  Recorder* zoneHears = nullptr;
  Recorder* bodyHears = nullptr;
};

TEST_F(TriggerTest, StayComesOncePerStepPerColliderEvenAsleep) {
  build();
  runFrames(1, kStep);
  // The whole list is compared, so the step that reports the enter must not add a stay.
  EXPECT_EQ(zoneHears->lines, (std::vector<std::string>{"enter:Left", "enter:Right"}));
  zoneHears->lines.clear();
  // Three seconds: the body falls asleep on the way and keeps reporting.
  runFrames(150, kStep);
  EXPECT_TRUE(body->getComponent<Rigidbody>()->isSleeping());
  EXPECT_EQ(zoneHears->count("stay:Left"), 150);
  EXPECT_EQ(zoneHears->count("stay:Right"), 150);
  // The body hears the zone once for each of its two boxes: 2 * 150.
  EXPECT_EQ(bodyHears->count("stay:Zone"), 300);
  // Left and Right account for all 300 lines, so falling asleep brought no exit or second enter.
  EXPECT_EQ(zoneHears->lines.size(), 300u);
  // Frames shorter than a step bring no extra stays.
  zoneHears->lines.clear();
  // Ten frames of 5 ms make 0.05 s, which holds two whole steps of 0.02 s.
  runFrames(10, 0.005);
  EXPECT_EQ(zoneHears->count("stay:Left"), 2);
}

TEST_F(TriggerTest, LeavingIsReportedOnDisableDestroyAndDeactivation) {
  struct Case {
    const char* name;
    std::function<void(GameObject& left)> remove;
    bool bodySideHears;  // the removed collider's own side still hears its exit
  };
  const Case cases[] = {
      {"disable collider", [](GameObject& left) { left.getComponent<engine::BoxCollider>()->setEnabled(false); }, true},
      {"destroy object", [](GameObject& left) { engine::destroy(left); }, false},
      {"deactivate object", [](GameObject& left) { left.setActive(false); }, false},
      {"destroy collider", [](GameObject& left) { engine::destroy(*left.getComponent<engine::BoxCollider>()); }, true},
  };
  for (const Case& c : cases) {
    build();
    runFrames(2, kStep);
    auto* leftHears = &left->addComponent<Recorder>();
    zoneHears->lines.clear();
    bodyHears->lines.clear();
    c.remove(*left);
    runFrames(1, kStep);  // end of frame: the destroys run
    EXPECT_EQ(zoneHears->count("exit:Left"), 1) << c.name;
    EXPECT_EQ(zoneHears->count("exit:Right"), 0) << c.name;
    // One exit, since Right is still inside the zone.
    EXPECT_EQ(bodyHears->count("exit:Zone"), 1) << c.name;
    // Also keeps leftHears from being read after its object was destroyed.
    if (c.bodySideHears) {
      EXPECT_EQ(leftHears->count("exit:Zone"), 1) << c.name;
    }
    zoneHears->lines.clear();
    runFrames(3, kStep);
    EXPECT_EQ(zoneHears->count("stay:Left"), 0) << c.name;
    EXPECT_EQ(zoneHears->count("stay:Right"), 3) << c.name;
    engine::destroy(*zone);
    engine::destroy(*body);
    // The destroys take effect in this frame, so the next build() starts without the old zone and
    // body.
    runFrames(1, kStep);
    EXPECT_EQ(log.errorCount(), 0);
  }
}

TEST_F(TriggerTest, DisabledTriggerReportsExitsToBothSidesAndReenteringStartsOver) {
  build();
  runFrames(2, kStep);
  auto* trigger = zone->getComponent<engine::BoxCollider>();
  zoneHears->lines.clear();
  trigger->setEnabled(false);
  // No frame has run since setEnabled(false): the exits are delivered during the call.
  EXPECT_EQ(zoneHears->count("exit:Left"), 1);
  EXPECT_EQ(zoneHears->count("exit:Right"), 1);
  EXPECT_EQ(bodyHears->count("exit:Zone"), 2);
  runFrames(2, kStep);
  zoneHears->lines.clear();
  trigger->setEnabled(true);
  runFrames(1, kStep);
  // The earlier overlap is forgotten, so both boxes enter again rather than go on with stays.
  EXPECT_EQ(zoneHears->lines, (std::vector<std::string>{"enter:Left", "enter:Right"}));
}

TEST_F(TriggerTest, BodyMovingThroughAStaticTriggerEntersStaysAndLeaves) {
  GameObject& gate = physics_test::triggerBox("Gate", Vector3::zero(), {1, 4, 4});
  auto& gateHears = gate.addComponent<Recorder>();
  GameObject& ball = box("Ball", {-3, 0, 0}, Vector3::one(), 1.0f);
  auto& rb = *ball.getComponent<Rigidbody>();
  rb.setUseGravity(false);
  rb.setVelocity({5, 0, 0});
  // The ball travels 5 * 1.5 = 7.5 m, from x = -3 to 4.5, well clear of the gate.
  runSeconds(1.5, kStep);
  EXPECT_EQ(gateHears.count("enter:Ball"), 1);
  EXPECT_EQ(gateHears.count("exit:Ball"), 1);
  // 2 m of overlap (1 m gate + 1 m ball) at 5 m/s is 0.4 s, about 20 steps.
  EXPECT_NEAR(gateHears.count("stay:Ball"), 20, 2);
  EXPECT_NEAR(rb.velocity().x, 5.0f, 1e-4f) << "a trigger never pushes";
}

// A sensor: a trigger collider on a child of a moving body. A static trigger hears it like any
// other collider, and it hears the static trigger back; the body it rides on never touches it.
TEST_F(TriggerTest, ABodysTriggerColliderAndAStaticTriggerHearEachOther) {
  GameObject& zone = physics_test::triggerBox("Zone", Vector3::zero(), {4, 4, 4});
  auto& zoneHears = zone.addComponent<Recorder>();
  GameObject& car = box("Car", {-6, 0, 0}, Vector3::one(), 1.0f);
  car.getComponent<Rigidbody>()->setUseGravity(false);
  GameObject& sensor = box("Sensor", {-6, 0, 0}, {0.2f, 0.2f, 0.2f}, 0.0f, &car.transform());
  sensor.getComponent<engine::BoxCollider>()->setIsTrigger(true);
  auto& sensorHears = sensor.addComponent<Recorder>();
  runFrames(2, kStep);
  EXPECT_TRUE(zoneHears.lines.empty());
  EXPECT_TRUE(sensorHears.lines.empty()) << testing::PrintToString(sensorHears.lines);

  car.transform().setPosition(Vector3::zero());
  runFrames(3, kStep);
  EXPECT_EQ(zoneHears.count("enter:Sensor"), 1);
  EXPECT_EQ(zoneHears.count("stay:Sensor"), 2);
  EXPECT_EQ(sensorHears.count("enter:Zone"), 1);
  sensor.getComponent<engine::BoxCollider>()->setEnabled(false);
  EXPECT_EQ(zoneHears.count("exit:Sensor"), 1);
}

// Counts exits into a tally that outlives the run, as a game handler's owner might not.
class ExitTally : public engine::Component {
 public:
  // Has to be set before the first exit, as the handler writes through it without checking. The
  // count lives outside because the component is gone by the time it is read.
  int* exits = nullptr;
  void onTriggerExit(engine::Collider&) override { ++*exits; }
};

// The engine's teardown is an unload: no one hears the colliders leave as the scene goes.
TEST(TriggerTeardownTest, TearingDownTheEngineDeliversNoExits) {
  int exits = 0;
  {
    // Declared in an inner block so that its destructor runs before the count is checked. It is
    // built here, without the engine fixture, to let the test decide when that happens.
    engine::Engine engine(engine::EngineConfig{1});
    engine.registerScene("Zone", [&] {
      physics_test::triggerBox("Zone", Vector3::zero(), {10, 10, 10}).addComponent<ExitTally>().exits = &exits;
      // Stays inside the zone without gravity, so an overlap is still open when the engine goes.
      box("Crate", Vector3::zero(), Vector3::one(), 1.0f).getComponent<Rigidbody>()->setUseGravity(false);
    });
    engine.loadScene("Zone");
    for (int i = 0; i < 3; ++i) engine.frame(kStep);
  }
  EXPECT_EQ(exits, 0);
}

}  // namespace
