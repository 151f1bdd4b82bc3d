#include <gtest/gtest.h>

#include "level/CameraViewSwitch.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"
#include "support/EngineFixture.h"

namespace {

using engine::FollowCamera;
using engine::GameObject;

class CameraViewSwitchTest : public testing_support::EngineFixture {
 protected:
  // A drive's camera rig over a vehicle on flat ground; returns its switch.
  CameraViewSwitch& rig() {
    GameObject& ground = GameObject::create("Ground");
    ground.transform().setPosition({0, -1, 0});
    ground.addComponent<engine::BoxCollider>().setSize({100, 2, 100});
    vehicle = &engine::VehicleFactory::create({});
    GameObject& camera = GameObject::create("VehicleCamera");
    auto& follow = camera.addComponent<FollowCamera>();
    auto& views = camera.addComponent<CameraViewSwitch>();
    views.camera = engine::Ref<FollowCamera>(follow);
    return views;
  }
  void press() {
    engine().input().pressKey(engine::Key::C);
    runFrames(1);
    engine().input().releaseKey(engine::Key::C);
    runFrames(1);
  }

  engine::VehicleController* vehicle = nullptr;
};

// C steps chase, top-down, bumper and round again; each choice is stored, and the next drive's
// camera starts in it. Each view stands where it should: behind, high above, at the front.
TEST_F(CameraViewSwitchTest, CStepsThroughTheViewsAndTheNextDriveStartsInTheStoredOne) {
  CameraViewSwitch& views = rig();
  runFrames(30);
  const auto cameraAt = [&] { return views.camera->transform().position() - vehicle->transform().position(); };
  EXPECT_EQ(views.camera->view, FollowCamera::View::Chase);
  EXPECT_LT(cameraAt().z, -3.0f) << "behind";

  press();
  runFrames(60);
  EXPECT_EQ(views.camera->view, FollowCamera::View::TopDown);
  EXPECT_EQ(prefs().getInt(CameraViewSwitch::kStoreKey, -1), 1);
  EXPECT_GT(cameraAt().y, 12.0f) << "high above";

  press();
  EXPECT_EQ(views.camera->view, FollowCamera::View::Bumper);
  EXPECT_EQ(prefs().getInt(CameraViewSwitch::kStoreKey, -1), 2);
  EXPECT_GT(cameraAt().z, 1.5f) << "at the front";
  EXPECT_LT(cameraAt().y, 2.0f);

  loadSceneNow("Next Drive", [] {});
  CameraViewSwitch& again = rig();
  runFrames(2);
  EXPECT_EQ(again.camera->view, FollowCamera::View::Bumper) << "taken up from the store";
  press();
  EXPECT_EQ(again.camera->view, FollowCamera::View::Chase);
  EXPECT_EQ(prefs().getInt(CameraViewSwitch::kStoreKey, -1), 0);
}

}  // namespace
