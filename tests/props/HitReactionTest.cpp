#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "props/HitReaction.h"
#include "support/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

constexpr float kCarMass = 10.0f;      // kg
constexpr float kApproachSpeed = 1.0f;  // m/s, slow so the contact itself adds little
constexpr float kTolerance = 0.5f;     // m/s left to the contact's own impulses

// An obstacle at the origin and a car 2 m away along `side` driving into it.
class HitReactionTest : public PhysicsFixture {
 protected:
  HitReactionTest() {
    obstacle.gameObject().setTag("Obstacle");
    obstacle.setMass(100.0f);
    car.gameObject().setTag("Player");
  }
  void driveIn(Vector3 side = {0.0f, 0.0f, -1.0f}) {
    car.transform().setPosition(side * 1.2f);
    car.setVelocity(side * -kApproachSpeed);
  }
  // Runs until the hit has been handled; returns the car's velocity just before the push, so
  // the push is what the velocity gained (an impulse acts at once, before the contact resolves).
  Vector3 runToTheHit() {
    Vector3 before = car.velocity();
    runUntil([&] {
      if (log.countContaining("Applying Force") > 0) return true;
      before = car.velocity();
      return false;
    });
    return before;
  }
  // Runs until the first collision has been handled and one more step has passed.
  void runPastTheHit() {
    runUntil([&] { return obstacle.velocity().sqrMagnitude() > 0.0f; });
    runSeconds(0.05);
  }

  engine::GameObject& obstacleObject = solidBox("Obstacle", Vector3::zero());
  HitReaction& reaction = obstacleObject.addComponent<HitReaction>();
  engine::Rigidbody& obstacle = *obstacleObject.getComponent<engine::Rigidbody>();
  engine::Rigidbody& car = bodyBox("Car", {0.0f, 0.0f, -5.0f}, kCarMass);
};

TEST_F(HitReactionTest, AddingItGivesTheObjectOneRigidBody) {
  EXPECT_EQ(obstacleObject.getComponents<engine::Rigidbody>().size(), 1u);
  auto& withBody = engine::GameObject::create("Prop");
  withBody.addComponent<engine::Rigidbody>();
  withBody.addComponent<HitReaction>();
  EXPECT_EQ(withBody.getComponents<engine::Rigidbody>().size(), 1u);
}

class HitSideTest : public HitReactionTest, public testing::WithParamInterface<Vector3> {};

TEST_P(HitSideTest, DefaultsKickTheCarByTheSameImpulseFromAnySideAndLeaveTheObstacle) {
  driveIn(GetParam());
  const Vector3 before = runToTheHit();
  // (10, 10, 10) * 30 N*s on 10 kg: 30 m/s along each world axis, on top of the approach that
  // the contact step has just taken away.
  const Vector3 kick = car.velocity() - before;
  EXPECT_NEAR(kick.x, 30.0f, kTolerance + kApproachSpeed);
  EXPECT_NEAR(kick.y, 30.0f, kTolerance + kApproachSpeed);
  EXPECT_NEAR(kick.z, 30.0f, kTolerance + kApproachSpeed);
  EXPECT_NEAR(car.angularVelocity().magnitude(), 0.0f, 1e-3f) << "the default spin axis is zero";
  EXPECT_LT(obstacle.velocity().magnitude(), 0.5f) << "only the contact moves the obstacle";
  EXPECT_EQ(log.count("Applying Force to player"), 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, HitSideTest,
                         testing::Values(Vector3{0.0f, 0.0f, -1.0f}, Vector3{0.0f, 0.0f, 1.0f},
                                         Vector3{1.0f, 0.0f, 0.0f}));

TEST_F(HitReactionTest, SpinsTheCarAboutTheTorqueAxis) {
  reaction.playerHitTorqueDirection = {0.0f, 1.0f, 0.0f};
  driveIn();
  runToTheHit();
  const Vector3 spin = car.angularVelocity();
  EXPECT_GT(spin.y, 1.0f);
  EXPECT_NEAR(spin.x, 0.0f, 0.1f);
  EXPECT_NEAR(spin.z, 0.0f, 0.1f);
}

TEST_F(HitReactionTest, UntaggedCarLeavesBothBodiesUntouchedAndLogsNothing) {
  car.gameObject().setTag("Untagged");
  driveIn();
  runSeconds(1.0);
  EXPECT_NEAR(car.velocity().y, 0.0f, 0.05f);
  EXPECT_NEAR(obstacle.velocity().y, 0.0f, 0.05f);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(HitReactionTest, ObjectReactionAloneAcceleratesOnlyTheObstacle) {
  reaction.PlayerShowReaction = false;
  reaction.ObjectShowReaction = true;
  driveIn();
  runPastTheHit();
  // 300 m/s^2 over one 0.02 s step, whatever the obstacle's mass.
  EXPECT_NEAR(obstacle.velocity().y, 300.0f * kStep, kTolerance);
  EXPECT_NEAR(obstacle.velocity().x, 300.0f * kStep, kTolerance);
  EXPECT_LT(std::abs(car.velocity().y), 2.0f) << "no kick, at most the contact's friction";
  EXPECT_EQ(log.count("Applying Force to player"), 0);
}

TEST_F(HitReactionTest, CarWithoutItsOwnBodyIsReportedAndTheObstaclePartStillRuns) {
  reaction.ObjectShowReaction = true;
  car.gameObject().setTag("Untagged");
  engine::GameObject& bumper = engine::GameObject::create("Bumper", &car.transform());
  bumper.setTag("Player");
  engine::Collision hit;
  hit.gameObject = bumper;
  reaction.showReaction(hit);
  runSeconds(0.05);
  EXPECT_EQ(log.count("Rigid Body Not Found In Player"), 1);
  EXPECT_NEAR(obstacle.velocity().y, 300.0f * kStep, kTolerance);
}

// The obstacle's trigger volume sits on its body; the car drives into it.
class HitTriggerTest : public HitReactionTest {
 protected:
  HitTriggerTest() {
    obstacleObject.getComponent<engine::BoxCollider>()->setIsTrigger(true);
    car.setMass(1.0f);
  }
};

TEST_F(HitTriggerTest, PushesTheCarWithOneStepOfForceAndNoSpin) {
  reaction.playerHitTorqueDirection = {0.0f, 1.0f, 0.0f};
  driveIn();
  ASSERT_TRUE(runUntil([&] { return car.velocity().y > 0.0f; }));
  // 300 N for one 0.02 s step on 1 kg.
  EXPECT_NEAR(car.velocity().y, 300.0f * kStep, 0.01f);
  EXPECT_NEAR(car.velocity().x, 300.0f * kStep, 0.01f);
  EXPECT_NEAR(car.angularVelocity().magnitude(), 0.0f, 0.01f);
  EXPECT_EQ(log.count("Applying Force to player"), 0);
}

TEST_F(HitTriggerTest, ObjectReactionNamesTheObstacle) {
  reaction.PlayerShowReaction = false;
  reaction.ObjectShowReaction = true;
  driveIn();
  ASSERT_TRUE(runUntil([&] { return obstacle.velocity().y > 0.0f; }));
  EXPECT_EQ(log.count("collided object name is : Obstacle"), 1);
  EXPECT_NEAR(obstacle.velocity().y, 300.0f * kStep, 0.01f);
  EXPECT_NEAR(car.velocity().y, 0.0f, 0.01f);
}

TEST_F(HitTriggerTest, LooksForTheBodyOnTheEnteringColliderOnly) {
  car.gameObject().getComponent<engine::BoxCollider>()->setEnabled(false);
  engine::GameObject& shell = engine::GameObject::create("Shell", &car.transform());
  shell.addComponent<engine::BoxCollider>();
  shell.setTag("Player");
  driveIn();
  runSeconds(2.0);
  EXPECT_EQ(log.count("Rigid Body Not Found In Player"), 1);
  EXPECT_NEAR(car.velocity().y, 0.0f, 0.01f);
}

TEST_F(HitTriggerTest, UntaggedChildColliderDoesNotStartItEvenUnderATaggedRoot) {
  car.gameObject().getComponent<engine::BoxCollider>()->setEnabled(false);
  engine::GameObject& shell = engine::GameObject::create("Shell", &car.transform());
  shell.addComponent<engine::BoxCollider>();
  driveIn();
  runSeconds(2.0);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_NEAR(car.velocity().y, 0.0f, 0.01f);
}

TEST_F(HitTriggerTest, MissingObstacleBodyIsReported) {
  reaction.PlayerShowReaction = false;
  reaction.ObjectShowReaction = true;
  engine::destroy(obstacle);
  runFrames(1);
  reaction.showReaction(*car.gameObject().getComponent<engine::BoxCollider>());
  EXPECT_EQ(log.count("Rigid Body Not Found In Object"), 1);
}

}  // namespace
}  // namespace physics_test
