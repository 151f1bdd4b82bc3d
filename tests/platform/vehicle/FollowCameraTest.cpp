/*
 * Checks where the follow camera ends up around a driving, blocked or relocated vehicle. The
 * fixture lays flat ground, makes a vehicle and then a camera object with no target set. Tests
 * drive or move the vehicle, run frames and measure the camera's place against the vehicle's own
 * axes. The camera must also keep its clearance from the ground and from walls.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/vehicle/FollowCamera.h"
#include "support/EngineFixture.h"
#include "VehicleScene.h"

namespace {

using engine::FollowCamera;
using engine::GameObject;
using engine::Vector3;
using engine::VehicleController;

class FollowCameraTest : public testing_support::EngineFixture {
 protected:
  FollowCameraTest() : vehicle(makeScene()), follow(makeCamera()) {}

  static VehicleController& makeScene() {
    vehicle_test::flatGround();
    return engine::VehicleFactory::create({});
  }
  // Shaped as the game finds it: the follow-camera object with the Camera on a child.
  static FollowCamera& makeCamera() {
    GameObject& go = GameObject::create("Vehicle Camera");
    GameObject::create("Camera", &go.transform()).addComponent<engine::Camera>();
    return go.addComponent<FollowCamera>();
  }
  Vector3 camera() const { return follow.transform().position(); }
  // Runs frames, returning the lowest height the camera had above the ground (y = 0).
  float runWatchingHeight(int frames) {
    // Starts above any height expected here, so the first frame's height replaces it.
    float lowest = 1e9f;
    for (int i = 0; i < frames; ++i) {
      runFrames(1);
      lowest = std::fmin(lowest, camera().y);
    }
    return lowest;
  }
  static void expectBehindAboveAndLookingAt(const FollowCamera& follow, const engine::Transform& car) {
    // Measured along the vehicle's forward axis, a negative value means behind. Only 0.6 of the
    // set distance is asked for, since part of it goes into height and lag.
    const Vector3 offset = follow.transform().position() - car.position();
    EXPECT_LT(Vector3::dot(offset, car.forward()), -follow.distance * 0.6f) << "behind";
    EXPECT_GT(offset.y, 1.0f) << "above";
    // The camera aims at a point lookHeight above the vehicle's origin. A dot product of unit
    // vectors above 0.999 allows an error of about 2.6 degrees.
    const Vector3 toCar = (car.position() + Vector3::up() * follow.lookHeight - follow.transform().position());
    EXPECT_GT(Vector3::dot(follow.transform().forward(), toCar.normalized()), 0.999f) << "looking at it";
  }

  // Must stay declared before the camera: members are initialised in this order, so the ground and
  // the vehicle exist when the camera is made.
  VehicleController& vehicle;
  FollowCamera& follow;
};

TEST_F(FollowCameraTest, EndsBehindAndAboveTheDrivingVehicleAndNeverBelowTheGround) {
  engine().input().setAxis("Throttle", 1);
  engine().input().setAxis("Steer", 0.3f);
  const float lowest = runWatchingHeight(240);
  engine().input().setAxis("Throttle", 0);
  engine().input().setAxis("Steer", 0);
  runSeconds(2.0);
  // Makes sure that it really drove off; otherwise a camera that never moved could pass the checks
  // below.
  ASSERT_GT(Vector3::distance(vehicle.transform().position(), Vector3::zero()), 20.0f);
  EXPECT_EQ(follow.followed(), &vehicle.gameObject()) << "no target set: the active vehicle";
  EXPECT_FALSE(follow.target());
  expectBehindAboveAndLookingAt(follow, vehicle.transform());
  EXPECT_GE(lowest, follow.clearance - 1e-3f);
}

TEST_F(FollowCameraTest, IsHeldAboveTheGroundWhenItsPlaceIsUnderIt) {
  // Puts the wanted place below the ground, so only the clearance rule can hold the camera up, and
  // it should settle right at that height.
  follow.height = -3.0f;
  const float lowest = runWatchingHeight(60);
  EXPECT_GE(lowest, follow.clearance - 1e-3f);
  EXPECT_NEAR(camera().y, follow.clearance, 0.01f);
}

TEST_F(FollowCameraTest, StaysInFrontOfAWallBehindTheVehicle) {
  // The wall is 2 deep around z = -4, so its near face lies at -3, between the vehicle and the
  // camera's usual place.
  vehicle_test::block("Wall", {20, 10, 2}, 10.0f, 0, -4.0f);  // face at z = -3
  runFrames(60);
  EXPECT_GT(camera().z, -3.0f + follow.clearance * 0.5f);
  EXPECT_LT(camera().z, vehicle.transform().position().z) << "still on the vehicle's tail side";
}

TEST_F(FollowCameraTest, FollowsItsTargetAndJumpsAfterARespawn) {
  VehicleController& other = engine::VehicleFactory::create({});
  other.transform().setPosition({30, 0, 0});
  follow.setTarget(engine::Ref<GameObject>(other.gameObject()));
  runFrames(30);
  EXPECT_EQ(follow.followed(), &other.gameObject());
  expectBehindAboveAndLookingAt(follow, other.transform());

  other.transform().setPosition({30, 0, 200});
  // A single frame is given for a move of 200 units. A camera that only glided after its target
  // would still be far away, so it has to jump.
  runFrames(1);
  EXPECT_LT(Vector3::distance(camera(), other.transform().position()), follow.distance * 1.5f);

  // The target is neither cleared nor destroyed, only inactive, so the camera falls back to the
  // other vehicle.
  other.gameObject().setActive(false);
  runFrames(60);
  EXPECT_EQ(follow.target().get(), &other.gameObject()) << "the target is kept";
  EXPECT_EQ(follow.followed(), &vehicle.gameObject()) << "while it is away, the active vehicle";
  expectBehindAboveAndLookingAt(follow, vehicle.transform());
}

}  // namespace
