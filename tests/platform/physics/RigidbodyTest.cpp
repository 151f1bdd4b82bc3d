/*
 * Checks the motion of rigid bodies against hand-computed physics: force modes, explosions, drag,
 * teleports, sleep, lasting contacts, bad values and kinematic pushing. Most tests start from a
 * floating sphere with known mass and inertia, apply one influence and compare the velocity with a
 * formula. Frames last exactly one physics step, so a frame count is a step count. Continuous
 * forces need a step before they show, while impulses and velocity changes from an explosion are
 * read back at once.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physics_test::kStep;

constexpr float kMass = 2.0f;
constexpr float kRadius = 0.5f;
// 0.4 * 2 * 0.25 = 0.2.
constexpr float kInertia = 0.4f * kMass * kRadius * kRadius;  // solid sphere, kg m^2
constexpr float kDt = 0.02f;

class RigidbodyTest : public testing_support::EngineFixture {
 protected:
  // A floating sphere: no gravity and no drag, so only what is applied changes its motion.
  Rigidbody& floatingSphere(Vector3 position = Vector3::zero()) {
    GameObject& go = GameObject::create("Ball");
    go.transform().setPosition(position);
    go.addComponent<engine::SphereCollider>().setRadius(kRadius);
    auto& rb = go.addComponent<Rigidbody>();
    rb.setMass(kMass);
    rb.setUseGravity(false);
    // Only the angular drag is cleared; the linear one keeps its default, which the bad-values
    // test below reads as 0.
    rb.setAngularDrag(0.0f);
    return rb;
  }
};

struct ForceCase {
  const char* name;
  ForceMode mode;
  bool torque;
  float amount;    // applied along X
  float expected;  // velocity (or angular velocity) change after one step
};

class ForceModeTest : public RigidbodyTest, public testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, OneStepChangesVelocityByTheModesFormula) {
  const ForceCase& c = GetParam();
  Rigidbody& rb = floatingSphere();
  // A first step without any push, so the measured one starts with the body already in the
  // simulation.
  runFrames(1, kStep);
  const Vector3 push{c.amount, 0.0f, 0.0f};
  if (c.torque) {
    rb.addTorque(push, c.mode);
  } else {
    rb.addForce(push, c.mode);
  }
  runFrames(1, kStep);
  const Vector3 v = c.torque ? rb.angularVelocity() : rb.velocity();
  // The tolerance is relative because the expected changes run from 0.01 to 3.
  EXPECT_NEAR(v.x, c.expected, std::fabs(c.expected) * 1e-4f) << c.name;
  EXPECT_NEAR(v.y, 0.0f, 1e-6f);
  EXPECT_NEAR(v.z, 0.0f, 1e-6f);
}

// With 2 kg and an inertia of 0.2, a force of 3 gives 3 / 2 * 0.02 = 0.03 and an impulse of 3
// gives 1.5. A torque of 0.5 gives 0.5 / 0.2 * 0.02 = 0.05 and as an impulse 2.5. The other two
// modes leave mass and inertia out.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ForceModeTest,
    testing::Values(ForceCase{"Force: F/m*dt", ForceMode::Force, false, 3.0f, 3.0f / kMass * kDt},
                    ForceCase{"Impulse: J/m", ForceMode::Impulse, false, 3.0f, 3.0f / kMass},
                    ForceCase{"Acceleration: a*dt", ForceMode::Acceleration, false, 3.0f, 3.0f * kDt},
                    ForceCase{"VelocityChange: v", ForceMode::VelocityChange, false, 3.0f, 3.0f},
                    ForceCase{"Torque Force: T/I*dt", ForceMode::Force, true, 0.5f, 0.5f / kInertia * kDt},
                    ForceCase{"Torque Impulse: L/I", ForceMode::Impulse, true, 0.5f, 0.5f / kInertia},
                    ForceCase{"Torque Acceleration: a*dt", ForceMode::Acceleration, true, 0.5f, 0.5f * kDt},
                    ForceCase{"Torque VelocityChange: w", ForceMode::VelocityChange, true, 0.5f, 0.5f}),
    [](const testing::TestParamInfo<ForceCase>& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so the readable
      // case names cannot be used. Torque flag and mode number together are unique.
      return std::string(info.param.torque ? "Torque" : "Linear") + std::to_string(static_cast<int>(info.param.mode));
    });

TEST_F(RigidbodyTest, ExplosionFallsOffLinearlyToTheRadius) {
  struct Case {
    float distance;
    float speed;  // impulse 100 N s on 2 kg
  };
  // Speed is 100 / 2 * (1 - distance / 10): 40 at 2 m, 25 at 5 m, and 0 from the radius outwards,
  // never a pull.
  const Case cases[] = {{2.0f, 40.0f}, {5.0f, 25.0f}, {8.0f, 10.0f}, {10.0f, 0.0f}, {14.0f, 0.0f}};
  for (const Case& c : cases) {
    Rigidbody& rb = floatingSphere({c.distance, 0.0f, 0.0f});
    rb.addExplosionForce(100.0f, Vector3::zero(), 10.0f, 0.0f, ForceMode::Impulse);
    EXPECT_NEAR(rb.velocity().x, c.speed, 1e-3f) << "at " << c.distance << " m";
    EXPECT_NEAR(rb.velocity().y, 0.0f, 1e-5f);
  }
}

TEST_F(RigidbodyTest, ExplosionUpwardsModifierLiftsAndEveryModeApplies) {
  Rigidbody& lifted = floatingSphere({5.0f, 0.0f, 0.0f});
  // The push comes from 5 m below the centre: 45 degrees up, still scaled by the 5 m distance.
  lifted.addExplosionForce(100.0f, Vector3::zero(), 10.0f, 5.0f, ForceMode::VelocityChange);
  // At half the radius the push is 100 * (1 - 5 / 10) = 50, shared equally by x and y at 45
  // degrees. VelocityChange leaves the mass out.
  const float expected = 50.0f / std::sqrt(2.0f);
  EXPECT_NEAR(lifted.velocity().x, expected, 1e-3f);
  EXPECT_NEAR(lifted.velocity().y, expected, 1e-3f);

  Rigidbody& pushed = floatingSphere({0.0f, 0.0f, -4.0f});
  // At 4 m of 8 the force is halved to 50 N, which over one step changes the speed by 50 / 2 *
  // 0.02 = 0.5, away from the centre along -z.
  pushed.addExplosionForce(100.0f, Vector3::zero(), 8.0f, 0.0f, ForceMode::Force);
  runFrames(1, kStep);
  EXPECT_NEAR(pushed.velocity().z, -50.0f / kMass * kDt, 1e-4f);
}

TEST_F(RigidbodyTest, DragRemovesItsShareOfTheVelocityEachStep) {
  Rigidbody& rb = floatingSphere();
  rb.setDrag(5.0f);
  rb.setVelocity({10.0f, 0.0f, 0.0f});
  runFrames(1, kStep);
  // One step takes 5 * 0.02 = 0.1 of the speed, so 10 becomes 9.
  EXPECT_NEAR(rb.velocity().x, 10.0f * (1.0f - 5.0f * kDt), 1e-3f);
}

TEST_F(RigidbodyTest, TransformFollowsTheSimulationAndASetTransformTeleports) {
  GameObject& go = GameObject::create("Falling");
  go.addComponent<engine::SphereCollider>();
  auto& rb = go.addComponent<Rigidbody>();
  rb.setDrag(0.0f);
  runFrames(10, kStep);
  // The exact fall is 0.196 m. Stepping updates the velocity before the position and gives about
  // 0.216 m, hence the tolerance of 0.03.
  const float fallen = -0.5f * 9.81f * 0.2f * 0.2f;
  EXPECT_NEAR(go.transform().position().y, fallen, 0.03f);
  const float speed = rb.velocity().y;
  EXPECT_NEAR(speed, -9.81f * 0.2f, 1e-3f);

  go.transform().setPosition({3.0f, 50.0f, 0.0f});
  runFrames(1, kStep);
  EXPECT_NEAR(go.transform().position().x, 3.0f, 1e-4f);
  // One more step from the new height, with gravity added to the velocity first: 50 - 2.158 *
  // 0.02, about 49.957.
  EXPECT_NEAR(go.transform().position().y, 50.0f + (speed - 9.81f * kDt) * kDt, 1e-3f);
  EXPECT_NEAR(rb.position().y, go.transform().position().y, 1e-4f);
  EXPECT_NEAR(rb.velocity().y, speed - 9.81f * kDt, 1e-3f) << "a teleport keeps the velocity";
}

TEST_F(RigidbodyTest, RestingBodyFallsAsleepAndAForceWakesIt) {
  physics_test::box("Ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
  Rigidbody& rb = *physics_test::box("Crate", {0.0f, 0.5f, 0.0f}, Vector3::one(), 1.0f).getComponent<Rigidbody>();
  runSeconds(4.0, kStep);
  EXPECT_TRUE(rb.isSleeping());
  EXPECT_NEAR(rb.position().y, 0.5f, 0.05f);
  rb.addForce({0.0f, 500.0f, 0.0f});
  // Checked before another step runs: adding the force must itself wake the body.
  EXPECT_FALSE(rb.isSleeping());
  runFrames(5, kStep);
  EXPECT_GT(rb.position().y, 0.55f);
}

// A contact that goes on is heard once by onCollisionEnter; touching() reads it every step, with
// the impulse that step's solve gave the body: its weight times the step while it rests.
TEST_F(RigidbodyTest, TouchingReadsEachStepsImpulseOfAContactThatGoesOn) {
  GameObject& ground = physics_test::box("Ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
  GameObject& crate = physics_test::box("Crate", {0.0f, 0.5f, 0.0f}, Vector3::one(), 3.0f);
  Rigidbody& rb = *crate.getComponent<Rigidbody>();
  auto& hears = crate.addComponent<physics_test::Recorder>();
  EXPECT_TRUE(rb.touching().empty()) << "before the first step";
  // Lets the contact settle, so that the impulses read below are those of a body at rest.
  runFrames(10, kStep);
  for (int step = 0; step < 20; ++step) {
    runFrames(1, kStep);
    const std::vector<engine::Collision> touching = rb.touching();
    ASSERT_EQ(touching.size(), 1u) << step;
    EXPECT_EQ(touching[0].gameObject.get(), &ground);
    EXPECT_GT(touching[0].contactCount(), 0);
    // 3 * 9.81 * 0.02 = 0.589, the impulse that cancels one step of gravity.
    EXPECT_NEAR(touching[0].impulse.y, 3.0f * 9.81f * kDt, 0.05f) << step;
  }
  EXPECT_EQ(hears.count("collide:Ground"), 1);
  crate.transform().setPosition({0.0f, 5.0f, 0.0f});
  runFrames(1, kStep);
  EXPECT_TRUE(rb.touching().empty()) << "lifted off";
  rb.setEnabled(false);
  EXPECT_TRUE(rb.touching().empty());
}

TEST_F(RigidbodyTest, BadValuesLogOneErrorAndAreIgnored) {
  Rigidbody& rb = floatingSphere();
  rb.setMass(-1.0f);
  rb.setDrag(-2.0f);
  rb.addForce({NAN, 0.0f, 0.0f});
  EXPECT_EQ(rb.mass(), kMass);
  EXPECT_EQ(rb.drag(), 0.0f);
  EXPECT_EQ(log.errorCount(), 3);
  // A NaN that got through would show in the velocity only after a step.
  runFrames(1, kStep);
  EXPECT_EQ(rb.velocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, KinematicBodyMovedByTransformPushesDynamicOnes) {
  GameObject& pusher = physics_test::box("Pusher", {-2.0f, 0.0f, 0.0f}, Vector3::one(), 1.0f);
  pusher.getComponent<Rigidbody>()->setIsKinematic(true);
  Rigidbody& ball = floatingSphere({0.0f, 0.0f, 0.0f});
  runFrames(1, kStep);
  for (int i = 0; i < 60; ++i) {
    // 0.05 m per 0.02 s step is 2.5 m/s. The 60 moves take the pusher from -2 to 1, closing the 1
    // m gap to the ball after 20 of them.
    pusher.transform().translate({0.05f, 0.0f, 0.0f});
    runFrames(1, kStep);
  }
  EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f) << "a kinematic body goes where it is put";
  EXPECT_GT(ball.position().x, 1.4f) << "the ball was pushed ahead";
  EXPECT_GT(ball.velocity().x, 1.0f);
}

}  // namespace
