/*
 * Plays real scenes with the photo tool installed: key presses and mouse commands go into the
 * engine's input, frames run, and the checks read back the camera, the vehicle and the capture
 * names. SetUp installs the tool before a scene is opened, so it can only reach scenes opened
 * afterwards. In gameplay the keyboard is shared between driving and flying, and the first fly
 * input is the turning point at which the follow camera or the garage's turntable gives up the
 * view.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/PhotoMode.h"
#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "platform/core/Input.h"
#include "platform/core/Transform.h"
#include "platform/render/ScreenCapture.h"
#include "platform/vehicle/DriverInput.h"
#include "platform/vehicle/FollowCamera.h"
#include "props/UtilitiesRotationHandler.h"
#include "support/game/GameFixture.h"
#include "tools/ScreenShotScript.h"

namespace {

using engine::Key;
using engine::Vector3;
using Ravelin::PrefsConstants;

// Stands in for the renderer: keeps the names of the captures asked for.
class RecordingWriter : public engine::ScreenCapture::Writer {
 public:
  // In the order asked for. It is compared as a whole list, so one capture too many fails a test
  // as surely as a missing one.
  std::vector<std::string> files;
  // Keeps the file name and drops the rest of the request, so a test writes no image.
  void queue(engine::ScreenCapture::Request request) override { files.push_back(request.file.string()); }
};

class PhotoModeTest : public testing_support::GameFixture {
 protected:
  void SetUp() override {
    engine::ScreenCapture::setWriter(&writer);
    PhotoMode::install();
  }
  // Opens level 0 and confirms its objective; returns the vehicle.
  engine::GameObject& startLevel() {
    // The level goes in through the preferences, so it is stored before the scene opens.
    prefs().setInt(PrefsConstants::SELECTED_LEVEL, 0);
    open(PrefsConstants::GAMEPLAY_SCENE_NAME());
    tap("Canvas/ObjectivePanel/OkButton");
    return *GameController::Instance()->currentVehicle;
  }
  // The extra frame after the release lets the engine see the key up before the test goes on.
  void hold(Key key, double seconds) {
    engine().input().pressKey(key);
    runSeconds(seconds);
    engine().input().releaseKey(key);
    runFrames(1);
  }

  RecordingWriter writer;
};

TEST_F(PhotoModeTest, TheGameplayCameraFliesWithWasdWhileTheArrowsDrive) {
  engine::GameObject& vehicle = startLevel();
  engine::GameObject* rig = find("VehicleCamera");
  ASSERT_TRUE(rig);
  auto* tool = rig->getComponent<ScreenShotScript>();
  ASSERT_TRUE(tool);
  EXPECT_TRUE(tool->AllowMovement);
  auto* follow = rig->getComponent<engine::FollowCamera>();

  // Until the first fly input the follow camera keeps the view behind the vehicle.
  const Vector3 start = vehicle.transform().position();
  hold(Key::Up, 1.0);
  EXPECT_GT(Vector3::distance(vehicle.transform().position(), start), 0.5f) << "the arrows drive";
  EXPECT_TRUE(follow->enabled());

  const Vector3 before = rig->transform().position();
  const Vector3 forward = rig->transform().forward();
  // Pressed by hand instead of through hold(), because the throttle has to be read while W is
  // still down.
  engine().input().pressKey(Key::W);
  runFrames(1);
  EXPECT_EQ(engine::DriverInput::read().throttle, 0.0f) << "W flies instead of driving";
  runSeconds(0.5);
  engine().input().releaseKey(Key::W);
  runFrames(1);
  EXPECT_FALSE(follow->enabled()) << "the follow camera stands aside once the camera flies";
  // Measured along the view direction from before the flight. Half a second at 20 m/s makes 10 m,
  // so the bound of 8 leaves some slack.
  EXPECT_GT(Vector3::dot(rig->transform().position() - before, forward), 8.0f);  // 20 m/s for 0.5 s

  const Vector3 flown = rig->transform().position();
  const Vector3 parked = vehicle.transform().position();
  hold(Key::Up, 1.0);
  EXPECT_GT(Vector3::distance(vehicle.transform().position(), parked), 1.0f) << "the arrows still drive";
  // Exact equality on purpose: a camera still following would have moved with the vehicle.
  EXPECT_EQ(rig->transform().position(), flown) << "and the camera stays where it was flown";
}

TEST_F(PhotoModeTest, FCapturesTheGameplayViewAsImage1) {
  startLevel();
  engine().input().pressKey(Key::F);
  // Press and release get a frame each, so a second capture on the release would show in the list.
  runFrames(1, 0.001);
  engine().input().releaseKey(Key::F);
  runFrames(1, 0.001);  // no physics step: the frame's capture only
  EXPECT_EQ(writer.files, (std::vector<std::string>{"Image 1.png"}));
}

TEST_F(PhotoModeTest, TheGaragesTurntableStandsAsideOnceTheCameraFlies) {
  open(PrefsConstants::GARAGE_SCENE_NAME());
  engine::GameObject* camera = find("CameraRig/Camera");
  ASSERT_TRUE(camera);
  ASSERT_TRUE(camera->getComponent<ScreenShotScript>());
  auto* turntable = find("CameraRig")->getComponent<Ravelin::Utilities::RotationHandler>();
  // Ten frames without fly input come first, to show that installing the tool does not by itself
  // stop the turntable.
  runFrames(10);
  EXPECT_TRUE(turntable->enabled());
  // Mouse movement alone counts as flying; no key is pressed here.
  command("mouse 1 0");
  runFrames(1);
  EXPECT_FALSE(turntable->enabled());
}

TEST_F(PhotoModeTest, OtherScenesGetNoTool) {
  open(PrefsConstants::MAIN_MENU_SCENE_NAME());
  EXPECT_TRUE(engine::findObjectsOfType<ScreenShotTool>(true).empty());
}

}  // namespace
