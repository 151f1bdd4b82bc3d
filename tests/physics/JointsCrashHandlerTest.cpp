/*
 * Checks the handler that watches all marked parts of the driven vehicle and frees each one when
 * the joint its marker names is missing. The fixture sets up a controller that points to the car;
 * tests hang parts on it, start the handler and then destroy joints. The handler finds the vehicle
 * through the controller and collects its active markers into a list, which it collects again
 * after a separation. Freed parts lose their parent and get a convex mesh collider.
 */
#include <gtest/gtest.h>

#include "level/GameController.h"
#include "physics/JointsCrashHandler.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/PrimitiveMesh.h"
#include "support/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// A gameplay controller (kept inactive so it never starts a level) listing two vehicles and
// driving the second, whose parts hang on fixed and hinge joints.
class JointsCrashHandlerTest : public PhysicsFixture {
 protected:
  JointsCrashHandlerTest() {
    controllerObject.setActive(false);
    auto& controller = controllerObject.addComponent<GameController>();
    // The driven car is the second entry and the parts hang on it, so a handler that took the
    // first vehicle in the array would find nothing to separate.
    controller.vehicleArray = {bodyBox("Truck", {0.0f, 0.0f, 10.0f}, 200.0f).gameObject(),
                               car.gameObject()};
    controller.currentVehicle = engine::Ref<GameObject>(car.gameObject());
  }
  // Adds a marked part beside the car, held by the joints asked for.
  GameObject& part(const char* name, JointsDefiner definer, bool fixed, bool hinge,
                   engine::Transform* parent = nullptr) {
    GameObject& p = GameObject::create(name, parent ? parent : &car.transform());
    // Stacks parts upwards so that they don't share a spot: the first sits at 1.0, the second at
    // 1.5, the third at 2.0. With another parent given, the height is relative to that parent.
    p.transform().setLocalPosition({0.0f, 1.0f + 0.5f * partCount++, 0.0f});
    p.transform().setLocalScale({0.3f, 0.3f, 0.3f});
    p.addComponent<engine::MeshFilter>().setSharedMesh(engine::PrimitiveMesh::cube());
    p.addComponent<engine::Rigidbody>();
    // Joints connect to the car even when the part is parented elsewhere.
    if (fixed) p.addComponent<engine::FixedJoint>().setConnectedBody(car);
    if (hinge) p.addComponent<engine::HingeJoint>().setConnectedBody(car);
    // The marker is independent of the joints added above, so a test can name a joint that the
    // part doesn't have.
    p.addComponent<PropsDefiner>().jointsDefiner = definer;
    return p;
  }
  // Call this once the parts are built, since the handler collects the markers when it starts.
  void startHandler() { GameObject::create("Crash").addComponent<JointsCrashHandler>(); }
  static bool separated(const GameObject& p) { return p.transform().parent() == nullptr; }
  static engine::MeshCollider* collider(const GameObject& p) {
    return p.getComponent<engine::MeshCollider>();
  }

  GameObject& controllerObject = GameObject::create("GameController");
  engine::Rigidbody& car = bodyBox("Car", Vector3::zero(), 200.0f);
  int partCount = 0;
};

TEST_F(JointsCrashHandlerTest, SeparatesAFixedPartWhenItsFixedJointIsGone) {
  GameObject& bonnet = part("Bonnet", JointsDefiner::Fixed_Joint_Only, true, false);
  startHandler();
  runSeconds(0.2);
  ASSERT_FALSE(separated(bonnet));
  const Vector3 before = bonnet.transform().position();
  destroy(*bonnet.getComponent<engine::FixedJoint>());
  runSeconds(0.1);
  EXPECT_TRUE(separated(bonnet));
  ASSERT_NE(collider(bonnet), nullptr);
  EXPECT_TRUE(collider(bonnet)->convex());
  EXPECT_NEAR(Vector3::distance(bonnet.transform().position(), before), 0.0f, 1e-4f);
  // That message belongs to the single-door handler; this one separates parts without it.
  EXPECT_EQ(log.count("Door Seperated"), 0);
}

// For a part marked with both joints the hinge alone decides. Losing the fixed joint leaves it
// hanging, and losing the hinge afterwards frees it.
TEST_F(JointsCrashHandlerTest, HingedPartSwingsOnItsHingeUntilTheHingeGoes) {
  GameObject& door = part("Door", JointsDefiner::Fixed_And_Hinge_Joint, true, true);
  startHandler();
  destroy(*door.getComponent<engine::FixedJoint>());
  runSeconds(0.2);
  EXPECT_FALSE(separated(door)) << "the fixed joint is not what holds it";
  destroy(*door.getComponent<engine::HingeJoint>());
  runSeconds(0.1);
  EXPECT_TRUE(separated(door));
  EXPECT_NE(collider(door), nullptr);
}

TEST_F(JointsCrashHandlerTest, FirstPassSeparatesPartsMissingTheirJointAndSkipsTheRest) {
  // Each part differs from its marker in its own way. Loose has a hinge, but its marker names the
  // fixed joint; NoHinge has the fixed joint, but its marker needs the hinge. Built has no joint
  // at all and is spared for its collider, and Held has what it needs.
  GameObject& loose = part("Loose", JointsDefiner::Fixed_Joint_Only, false, true);
  GameObject& noHinge = part("NoHinge", JointsDefiner::Fixed_And_Hinge_Joint, true, false);
  GameObject& built = part("Built", JointsDefiner::Fixed_Joint_Only, false, false);
  built.addComponent<engine::MeshCollider>().setConvex(true);
  GameObject& held = part("Held", JointsDefiner::Fixed_Joint_Only, true, false);
  startHandler();
  runSeconds(0.1);
  EXPECT_TRUE(separated(loose));
  EXPECT_TRUE(separated(noHinge));
  EXPECT_FALSE(separated(built)) << "a part with a mesh collider is never separated";
  EXPECT_FALSE(separated(held));
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(JointsCrashHandlerTest, InactiveMarkersWaitForTheNextCollection) {
  // Has no joint, so it would be freed on the first pass if it were active when the handler
  // collects its list.
  GameObject& spare = part("Spare", JointsDefiner::Fixed_Joint_Only, false, false);
  spare.setActive(false);
  GameObject& bumper = part("Bumper", JointsDefiner::Fixed_Joint_Only, true, false);
  startHandler();
  runSeconds(0.1);
  spare.setActive(true);
  runSeconds(0.2);
  EXPECT_FALSE(separated(spare)) << "not watched since the list was collected";
  // Used to set off a new collection. Spare is active by now, gets onto the list this time and is
  // freed by the pass that follows.
  destroy(*bumper.getComponent<engine::FixedJoint>());
  runSeconds(0.1);
  EXPECT_TRUE(separated(bumper));
  EXPECT_TRUE(separated(spare)) << "the separation collected it, the next pass freed it";
}

TEST_F(JointsCrashHandlerTest, PartsLosingJointsInOneStepAllSeparateInThatStep) {
  GameObject& left = part("Left", JointsDefiner::Fixed_Joint_Only, true, false);
  GameObject& right = part("Right", JointsDefiner::Fixed_Joint_Only, true, false);
  startHandler();
  runSeconds(0.1);
  destroy(*left.getComponent<engine::FixedJoint>());
  destroy(*right.getComponent<engine::FixedJoint>());
  // Stops as soon as either part is free. No step runs between here and the checks, so both must
  // have gone in the same one.
  ASSERT_TRUE(runUntil([&] { return separated(left) || separated(right); }));
  EXPECT_TRUE(separated(left));
  EXPECT_TRUE(separated(right));
}

TEST_F(JointsCrashHandlerTest, ColliderGoesOnTheChildCarryingTheMesh) {
  GameObject& boot = part("Boot", JointsDefiner::Fixed_Joint_Only, false, false);
  // Leaves the lid as the nearest mesh below the marked part, so the collider has to go there and
  // not on the part itself.
  destroy(*boot.getComponent<engine::MeshFilter>());
  GameObject& lid = GameObject::create("Lid", &boot.transform());
  lid.addComponent<engine::MeshFilter>().setSharedMesh(engine::PrimitiveMesh::cube());
  // Marked as well and jointed to the car, but parented under the lid, so it leaves the car's
  // hierarchy together with the boot.
  GameObject& badge = part("Badge", JointsDefiner::Fixed_Joint_Only, true, false, &lid.transform());
  // Gives the destroyed mesh filter a frame to disappear before the handler starts.
  runFrames(1);
  startHandler();
  runSeconds(0.1);
  EXPECT_TRUE(separated(boot));
  EXPECT_EQ(collider(boot), nullptr);
  ASSERT_NE(collider(lid), nullptr);
  EXPECT_TRUE(collider(lid)->convex());
  destroy(*badge.getComponent<engine::FixedJoint>());
  runSeconds(0.2);
  EXPECT_EQ(badge.transform().parent(), &lid.transform())
      << "markers below a separated part drop out with it";
  EXPECT_EQ(collider(badge), nullptr);
}

TEST_F(JointsCrashHandlerTest, SeparatedPartDropsOutOfTheWatchedList) {
  GameObject& mirror = part("Mirror", JointsDefiner::Fixed_Joint_Only, false, false);
  startHandler();
  runSeconds(0.1);
  ASSERT_TRUE(separated(mirror));
  // A part with a mesh collider is skipped anyway, which would hide a stale entry in the list.
  // Without the collider, only having left the list keeps the mirror from being separated again
  // and given a new one.
  destroy(*collider(mirror));
  runSeconds(0.2);
  EXPECT_EQ(collider(mirror), nullptr) << "not separated a second time";
}

TEST_F(JointsCrashHandlerTest, NoDrivenVehicleLogsOneErrorAndWatchesNothing) {
  // Has no joint, so it would come off on the first pass if the handler watched anything.
  GameObject& loose = part("Loose", JointsDefiner::Fixed_Joint_Only, false, false);
  controllerObject.getComponent<GameController>()->currentVehicle = nullptr;
  startHandler();
  // Long enough for many passes: a count of one shows that the error is not repeated on each of
  // them.
  runSeconds(0.5);
  EXPECT_FALSE(separated(loose));
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.countContaining("JointsCrashHandler"), 1);
}

TEST_F(JointsCrashHandlerTest, MissingControllerLogsOneErrorAndWatchesNothing) {
  GameObject& loose = part("Loose", JointsDefiner::Fixed_Joint_Only, false, false);
  destroy(controllerObject);
  // Lets the destruction take effect, so the handler finds no controller when it starts. This
  // gives a different message from a controller without a driven vehicle.
  runFrames(1);
  startHandler();
  runSeconds(0.5);
  EXPECT_FALSE(separated(loose));
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.countContaining("GameController Missing"), 1);
}

}  // namespace
}  // namespace physics_test
