/*
 * Checks that a door hanging on a car comes loose once the joints it started with are gone,
 * whether an impact breaks them or the test destroys them. The fixture builds the car and the
 * door; a test adds joints, then the handler, then runs the physics. Separation shows as a door
 * without a parent, a new convex collider made from its own mesh, and one log line.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "physics/JointHandler.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/PrimitiveMesh.h"
#include "support/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

constexpr Vector3 kDoorOffset{0.8f, 0.0f, 0.0f};  // door centre from the car's, metres

// A car body with a door beside it: the door has a body, a mesh and no collider.
class JointHandlerTest : public PhysicsFixture {
 protected:
  // The door starts without a collider, so a MeshCollider found on it later must have been added
  // by the handler.
  JointHandlerTest() {
    door.transform().setLocalPosition(kDoorOffset);
    door.transform().setLocalScale({0.1f, 0.8f, 0.8f});
    door.addComponent<engine::MeshFilter>().setSharedMesh(engine::PrimitiveMesh::cube());
    door.addComponent<engine::Rigidbody>().setMass(5.0f);
  }
  // Can be called once for each joint type to hang the door on two joints together.
  template <class J>
  J& joint() {
    auto& j = door.addComponent<J>();
    j.setConnectedBody(car);
    return j;
  }
  // Call this after the joints are in place: a door that has none when the handler starts is
  // separated at once.
  void watch() { door.addComponent<JointHandler>(); }
  bool separated() const { return door.transform().parent() == nullptr; }
  engine::MeshCollider* collider() const { return door.getComponent<engine::MeshCollider>(); }

  // Declared before door, which is created as a child of the car's transform.
  engine::Rigidbody& car = bodyBox("Car", Vector3::zero(), 200.0f);
  engine::GameObject& door = engine::GameObject::create("Door", &car.transform());
};

TEST_F(JointHandlerTest, DoorOnAFixedJointBreaksOffOnImpactAndGetsItsOwnCollider) {
  joint<engine::FixedJoint>().setBreakForce(200.0f);
  watch();
  // The door has no collider yet, so the ram strikes the car alone and the joint has to drag the
  // door along. That load is what exceeds the break force of 200.
  engine::Rigidbody& ram = bodyBox("Ram", {0.0f, 0.0f, -3.0f}, 500.0f);
  ram.setVelocity({0.0f, 0.0f, 10.0f});
  runSeconds(0.5);
  ASSERT_TRUE(separated()) << "the door still hangs on the car";

  EXPECT_EQ(door.getComponent<engine::FixedJoint>(), nullptr);
  ASSERT_NE(collider(), nullptr);
  EXPECT_TRUE(collider()->convex());
  EXPECT_EQ(collider()->sharedMesh(), door.getComponent<engine::MeshFilter>()->sharedMesh());
  EXPECT_EQ(log.count("Door Seperated"), 1);
  // Loose, the door keeps flying forward when the car is sent back.
  destroy(ram.gameObject());
  // At -5 m/s the car backs off by roughly 2.5 m in half a second, while a door that is truly free
  // keeps its forward speed. A door still tied to the car would follow it and fail both checks.
  car.setVelocity({0.0f, 0.0f, -5.0f});
  runSeconds(0.5);
  EXPECT_GT(door.getComponent<engine::Rigidbody>()->velocity().z, 1.0f);
  EXPECT_GT(door.transform().position().z - car.transform().position().z, 2.0f);
  EXPECT_EQ(log.count("Door Seperated"), 1);
}

// Same ram as above, but with no break force set on the joint. It must hold, with the door's
// sideways offset staying within 2 cm of 0.8.
TEST_F(JointHandlerTest, UnbrokenDoorStaysOnTheCarThroughTheImpact) {
  joint<engine::FixedJoint>();
  watch();
  engine::Rigidbody& ram = bodyBox("Ram", {0.0f, 0.0f, -3.0f}, 500.0f);
  ram.setVelocity({0.0f, 0.0f, 10.0f});
  runSeconds(0.5);
  EXPECT_FALSE(separated());
  EXPECT_EQ(collider(), nullptr);
  EXPECT_NEAR(door.transform().localPosition().x, kDoorOffset.x, 0.02f);
}

// The first two flags choose the joints to build, the next two those to destroy. A remove flag
// needs its matching joint flag, because the test dereferences that joint's pointer, which is null
// if it was not built.
struct JointCase {
  const char* name;
  bool fixed;
  bool hinge;
  bool removeFixed;
  bool removeHinge;
  bool separates;
  friend void PrintTo(const JointCase& c, std::ostream* os) { *os << c.name; }
};

class JointLossTest : public JointHandlerTest, public testing::WithParamInterface<JointCase> {};

TEST_P(JointLossTest, SeparatesOnceEveryJointItStartedWithIsGone) {
  const JointCase& c = GetParam();
  engine::FixedJoint* fixed = c.fixed ? &joint<engine::FixedJoint>() : nullptr;
  engine::HingeJoint* hinge = c.hinge ? &joint<engine::HingeJoint>() : nullptr;
  watch();
  runSeconds(0.1);
  EXPECT_EQ(separated(), !c.fixed && !c.hinge) << "a piece without joints goes at once";
  // Taken just before the joints go, so the comparison below measures the detaching itself and not
  // any settling during the first 0.1 s.
  const Vector3 before = door.transform().position();
  if (c.removeFixed) engine::destroy(*fixed);
  if (c.removeHinge) engine::destroy(*hinge);
  runSeconds(0.1);
  EXPECT_EQ(separated(), c.separates);
  EXPECT_EQ(collider() != nullptr, c.separates);
  EXPECT_EQ(log.count("Door Seperated"), c.separates ? 1 : 0);
  EXPECT_NEAR(Vector3::distance(door.transform().position(), before), 0.0f, 1e-4f)
      << "detached in place";
}

INSTANTIATE_TEST_SUITE_P(
    Table, JointLossTest,
    testing::Values(JointCase{"FixedGone", true, false, true, false, true},
                    JointCase{"HingeGone", false, true, false, true, true},
                    JointCase{"BothGone", true, true, true, true, true},
                    JointCase{"OnlyFixedOfBothGone", true, true, true, false, false},
                    JointCase{"OnlyHingeOfBothGone", true, true, false, true, false},
                    JointCase{"NoJoints", false, false, false, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The only mesh left is on a child. This handler looks for a mesh on the piece itself, so neither
// the door nor the panel gets a collider, yet the door still separates and logs.
TEST_F(JointHandlerTest, PieceWithoutItsOwnMeshIsDetachedWithoutACollider) {
  destroy(*door.getComponent<engine::MeshFilter>());
  engine::GameObject& panel = engine::GameObject::create("Panel", &door.transform());
  panel.addComponent<engine::MeshFilter>().setSharedMesh(engine::PrimitiveMesh::cube());
  watch();
  runSeconds(0.1);
  EXPECT_TRUE(separated());
  EXPECT_EQ(collider(), nullptr);
  EXPECT_EQ(panel.getComponent<engine::MeshCollider>(), nullptr);
  EXPECT_EQ(log.count("Door Seperated"), 1);
}

}  // namespace
}  // namespace physics_test
