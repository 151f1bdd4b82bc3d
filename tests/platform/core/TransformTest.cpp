/*
 * Checks the rotation convention and the tree that transforms form. The quaternion test fixes the
 * handedness and the axis order, on which the expected numbers of the parenting test rest. The
 * remaining tests cover child order, lookup by path, the refusal of cycles and the active state
 * that children take from their ancestors.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Compares each axis with a tolerance, since the values come out of rounded rotation arithmetic.
void expectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Quaternion, EulerAnglesRoundTripAndFollowTheAxisConvention) {
  for (Vector3 e : {Vector3{0, 0, 0}, Vector3{30, 0, 0}, Vector3{0, 45, 0}, Vector3{0, 0, 60},
                    Vector3{10, 20, 30}, Vector3{350, 200, 5}, Vector3{80, 270, 190}}) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    Quaternion q = Quaternion::euler(e);
    // Compares rotations and not angles, because different triples can name the same rotation,
    // such as 350 and -10 degrees about one axis.
    EXPECT_LT(Quaternion::angle(Quaternion::euler(q.eulerAngles()), q), 0.01f);
  }
  // Left-handed, Y up: yaw 90 turns forward (+Z) to right (+X); pitch 90 turns forward to down.
  expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  expectNear(Quaternion::euler(90, 0, 0) * Vector3::forward(), -Vector3::up());
  // z is applied first, then x, then y.
  Quaternion zxy = Quaternion::euler(0, 90, 0) * Quaternion::euler(90, 0, 0) * Quaternion::euler(0, 0, 90);
  // In a product the rightmost factor acts first, so y, x, z from left to right means z before x
  // before y.
  EXPECT_LT(Quaternion::angle(Quaternion::euler(90, 90, 90), zxy), 0.01f);
}

class TransformTest : public testing_support::EngineFixture {};

TEST_F(TransformTest, ParentingKeepsOrReplacesTheWorldPose) {
  auto& parent = GameObject::create("Parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  auto& kept = GameObject::create("Kept");
  kept.transform().setPosition({10, 0, 5});
  kept.transform().setParent(&parent.transform(), true);
  expectNear(kept.transform().position(), {10, 0, 5});
  expectNear(kept.transform().lossyScale(), {1, 1, 1});
  // The world offset from the parent is (0, 0, 5). Undoing the yaw of 90 turns it into (-5, 0, 0),
  // and dividing by the scale of 2 gives -2.5.
  expectNear(kept.transform().localPosition(), {-2.5f, 0, 0});

  auto& local = GameObject::create("Local");
  local.transform().setLocalPosition({0, 0, 1});
  local.transform().setParent(&parent.transform(), false);
  expectNear(local.transform().localPosition(), {0, 0, 1});
  // With false the local pose is kept: (0, 0, 1) is scaled to 2, turned to +X and added to the
  // parent's 10, which gives 12.
  expectNear(local.transform().position(), {12, 0, 0});
  expectNear(local.transform().forward(), {1, 0, 0});
}

TEST_F(TransformTest, ChildrenAreOrderedAndFoundByPath) {
  auto& root = GameObject::create("Root");
  auto& a = GameObject::create("A", &root.transform());
  auto& b = GameObject::create("B", &root.transform());
  GameObject::create("Leaf", &b.transform());
  EXPECT_EQ(root.transform().child(0), &a.transform());
  b.transform().setSiblingIndex(0);
  EXPECT_EQ(root.transform().child(0), &b.transform());
  EXPECT_EQ(a.transform().siblingIndex(), 1);
  EXPECT_NE(root.transform().find("B/Leaf"), nullptr);
  // Each part of a path names a direct child, and Leaf sits under B only.
  EXPECT_EQ(root.transform().find("A/Leaf"), nullptr);
  // An index past the last child gives null.
  EXPECT_EQ(root.transform().child(5), nullptr);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  auto& root = GameObject::create("Root");
  auto& child = GameObject::create("Child", &root.transform());
  // This would close a loop of root and child, so the call logs an error and leaves root without a
  // parent.
  root.transform().setParent(&child.transform());
  EXPECT_EQ(root.transform().parent(), nullptr);
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(TransformTest, ActiveInHierarchyFollowsAncestors) {
  auto& root = GameObject::create("Root");
  auto& child = GameObject::create("Child", &root.transform());
  root.setActive(false);
  // activeSelf is the object's own flag and ignores the parent; activeInHierarchy also needs
  // active ancestors.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  // Detaching is enough to make the child active again, with no setActive call on it.
  child.transform().setParent(nullptr);
  EXPECT_TRUE(child.activeInHierarchy());
}

}  // namespace
