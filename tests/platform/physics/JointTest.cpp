/*
 * Hangs boxes from fixed and hinge joints, steps them at kStep, and checks where they end up, what
 * force the joint carries and when it breaks. A joint with no connected body holds its object to
 * the world, and losing the connected body leaves it in that state. Breaking removes the joint
 * component and tells the object's Recorder.
 */
#include <gtest/gtest.h>

#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Joint;
using engine::Ref;
using engine::Rigidbody;
using engine::Vector3;
using physics_test::kStep;
using physics_test::Recorder;

class JointTest : public testing_support::EngineFixture {};

TEST_F(JointTest, JointBreaksAboveItsThresholdAndHoldsBelow) {
  struct Case {
    const char* name;
    Vector3 anchor;  // local; 2 m to the side makes a lever
    float breakForce;
    float breakTorque;
    bool breaks;
  };
  // A 10 kg box hangs from the world: about 98 N, and 196 N m about an anchor 2 m away.
  const Case cases[] = {
      {"force above", Vector3::zero(), 60.0f, Joint::kUnbreakable, true},
      {"force below", Vector3::zero(), 150.0f, Joint::kUnbreakable, false},
      {"torque above", {2, 0, 0}, Joint::kUnbreakable, 150.0f, true},
      {"torque below", {2, 0, 0}, Joint::kUnbreakable, 250.0f, false},
  };
  for (const Case& c : cases) {
    GameObject& go = physics_test::box("Sign", {0, 5, 0}, Vector3::one(), 10.0f);
    auto& hears = go.addComponent<Recorder>();
    auto& joint = go.addComponent<engine::FixedJoint>();
    joint.setAnchor(c.anchor);
    joint.setBreakForce(c.breakForce);
    joint.setBreakTorque(c.breakTorque);
    // Turns null when the joint breaks and is removed, where a plain reference would dangle.
    Ref<Joint> ref = &joint;
    runSeconds(1.0, kStep);
    EXPECT_EQ(ref == nullptr, c.breaks) << c.name;
    EXPECT_EQ(hears.jointBreaks.size(), c.breaks ? 1u : 0u) << c.name;
    if (c.breaks) {
      // The value passed is the force limit that was set, not the measured load. The torque case
      // therefore reports kUnbreakable.
      EXPECT_EQ(hears.jointBreaks.front(), c.breakForce) << c.name;
      EXPECT_LT(go.transform().position().y, 2.0f) << c.name << ": falls once free";
    } else {
      EXPECT_NEAR(go.transform().position().y, 5.0f, 0.05f) << c.name;
      // Weight of the box: 10 kg * 9.81 = 98.1 N.
      EXPECT_NEAR(ref->currentForce().magnitude(), 98.1f, 2.0f) << c.name;
    }
    engine::destroy(go);
    runFrames(1, kStep);
  }
}

TEST_F(JointTest, FixedJointWeldsTwoBodiesAndDiesWithTheConnectedBodyAsAWorldJoint) {
  GameObject& upper = physics_test::box("Upper", {0, 5, 0}, Vector3::one(), 1.0f);
  upper.getComponent<Rigidbody>()->setIsKinematic(true);
  // Its top is at 4.0 and the upper box's bottom at 4.5, so the two don't touch and the weld alone
  // carries it.
  GameObject& lower = physics_test::box("Lower", {0, 3.5f, 0}, Vector3::one(), 1.0f);
  auto& weld = lower.addComponent<engine::FixedJoint>();
  weld.setConnectedBody(upper.getComponent<Rigidbody>());
  runSeconds(0.5, kStep);
  EXPECT_NEAR(lower.transform().position().y, 3.5f, 0.02f);
  upper.transform().translate({2, 0, 0});
  runSeconds(1.0, kStep);
  EXPECT_NEAR(lower.transform().position().x, 2.0f, 0.05f) << "dragged along by the kinematic body";
  engine::destroy(upper);
  runSeconds(0.5, kStep);
  // The hold is where the box was when its partner went, not where it was first welded: x has
  // moved to 2 by then.
  EXPECT_NEAR(lower.transform().position().y, 3.5f, 0.05f) << "held by the world from then on";
  EXPECT_EQ(weld.connectedBody(), nullptr);
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(JointTest, HingeSwingsAboutItsAxisAndKeepsItsLength) {
  GameObject& door = physics_test::box("Door", {1, 5, 0}, {2, 0.2f, 0.2f}, 5.0f);
  auto& hinge = door.addComponent<engine::HingeJoint>();
  // Puts the hinge at the door's left end, (0, 5, 0) in the world. The centre then has to stay 1 m
  // from that point while it swings.
  hinge.setAnchor({-1, 0, 0});
  hinge.setAxis(Vector3::forward());
  runSeconds(0.3, kStep);
  const Vector3 centre = door.transform().position();
  EXPECT_NEAR(Vector3::distance(centre, {0, 5, 0}), 1.0f, 0.02f);
  EXPECT_LT(centre.y, 4.9f) << "swung down";
  EXPECT_NEAR(centre.z, 0.0f, 1e-3f) << "only about Z";
  EXPECT_GT(std::fabs(hinge.angle()), 10.0f);

  hinge.setLimits(-20.0f, 20.0f);
  hinge.setUseLimits(true);
  // The lower limit is above the upper one, which logs the single error counted below; the valid
  // pair before it logs none.
  hinge.setLimits(30.0f, 10.0f);
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(JointTest, JointWithoutABodyLogsOneErrorAndHoldsNothing) {
  GameObject& go = physics_test::box("Post", Vector3::zero(), Vector3::one());
  go.addComponent<engine::FixedJoint>();
  // Five steps, yet one line: the error isn't repeated on each step.
  runFrames(5, kStep);
  EXPECT_EQ(log.countContaining("needs an enabled Rigidbody"), 1);
}

}  // namespace
