/*
 * Tests how a vehicle is put back in place and the camera blink that goes with a respawn.
 * Resetting rights the car near where it stands, while respawning moves it to a marker and starts
 * the blink, which switches the camera's culling mask on repeated ticks of scaled time. The
 * blink's state is a remaining show count and a flag, and the count carries over when a blink is
 * restarted. The last part checks FluctuateCamera, a separate component that blinks the same way
 * but blanks the whole view.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/SoundManager.h"
#include "level/FluctuateCamera.h"
#include "level/GameplayScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace level_test {
namespace {

// As a bit mask, -1 has every bit set and -513 is the same with bit 9 cleared.
constexpr int kEveryLayer = -1;
constexpr int kAllButVehicleLayer = -513;

void expectNear(engine::Vector3 actual, engine::Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// The gameplay scene with rigid-bodied vehicles and a sound manager.
class VehicleRespawnTest : public GameplayFixture {
 protected:
  void addContent() override {
    scene.addVehicleBodies();
    sounds = engine::GameObject::create("Sounds").addComponent<Ravelin::SoundManager>();
  }
  engine::GameObject& vehicle() { return *scene.controller->currentVehicle; }
  engine::Rigidbody& body() { return *vehicle().getComponent<engine::Rigidbody>(); }
  // The click sound's source doubles as the sign that a controller action played its sound.
  bool clicked() { return sounds->buttonClickAudioSource->isPlaying(); }

  Ref<Ravelin::SoundManager> sounds;
};

TEST_F(VehicleRespawnTest, ResetPutsAVehicleOnItsRoofUprightThreeUpAndOneForwardKeepingItsSpeed) {
  startGameplay();
  vehicle().transform().setPosition({10.0f, 0.0f, 5.0f});
  vehicle().transform().setEulerAngles({0.0f, 40.0f, 180.0f});
  body().setVelocity({2.0f, 0.0f, 0.0f});
  runFrames(2);
  vehicle().transform().setPosition({10.0f, 0.0f, 5.0f});  // undo the drift of those frames

  scene.controller->resetCar();

  // The vehicle ends with no rotation, its 40 degree heading included, and the metre forward runs
  // along the world's z axis: (10, 0, 5) becomes (10, 3, 6).
  expectNear(vehicle().transform().position(), {10.0f, 3.0f, 6.0f}, "position");
  EXPECT_NEAR(engine::Quaternion::angle(vehicle().transform().rotation(),
                                        engine::Quaternion::identity()),
              0.0f, 1e-3f);
  EXPECT_TRUE(clicked());
  // The velocity is read after two more frames, so a speed lost in the physics steps that follow
  // the reset would show up too.
  runFrames(2);
  expectNear(body().velocity(), {2.0f, 0.0f, 0.0f}, "velocity kept");
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(VehicleRespawnTest, RespawnUsesTheLevelMarkerOrInFreeModeTheFreeMarker) {
  struct Case {
    int freeMode;
    bool freeMarker;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    // Level 2 stays selected in both cases, so the second one proves that free mode takes
    // precedence over the level's own marker.
    prefs().setInt("SelectedLevel", 2);
    prefs().setInt("FreeMode", c.freeMode);
    startGameplay();
    const engine::Transform& marker =
        (c.freeMarker ? scene.freeMarker : scene.markers[2])->transform();
    // Moved and tipped over first, so that matching the marker can't come from the vehicle's
    // starting place.
    vehicle().transform().setPosition({3.0f, 7.0f, -4.0f});
    vehicle().transform().setEulerAngles({0.0f, 0.0f, 90.0f});

    scene.controller->respawnDestroyedCar();

    const std::string label = "FreeMode " + std::to_string(c.freeMode);
    expectNear(vehicle().transform().position(), marker.position(), label);
    EXPECT_NEAR(engine::Quaternion::angle(vehicle().transform().rotation(), marker.rotation()),
                0.0f, 1e-2f)
        << label;
    EXPECT_EQ(scene.camera->cullingMask(), kAllButVehicleLayer) << label << ": the blink starts";
    scene = GameplayScene{};
  }
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(VehicleRespawnTest, ABlinkHidesTheVehicleLayerFourTimesAndStopsTheVehicleThreeTimes) {
  startGameplay();
  // A mask other than every layer shows that the blink ends by switching all layers on and doesn't
  // bring the earlier mask back.
  scene.camera->setCullingMask(0x0F);
  struct Sample {
    double at;  // scaled seconds after fluctuateCar
    int mask;
    float speed;  // set to 5 m/s after each sample; 0 means a tick stopped the vehicle since
  };
  // The call itself hides the layer without stopping the vehicle. Ticks then come every 0.2 s:
  // shows at 0.2, 0.6, 1.0 and 1.4, hides at 0.4, 0.8 and 1.2, and these three hides set the speed
  // to 0. The samples lie midway between ticks, and the last one shows that nothing follows.
  const std::vector<Sample> timeline = {
      {0.1, kAllButVehicleLayer, 5}, {0.3, kEveryLayer, 5}, {0.5, kAllButVehicleLayer, 0},
      {0.7, kEveryLayer, 5},         {0.9, kAllButVehicleLayer, 0}, {1.1, kEveryLayer, 5},
      {1.3, kAllButVehicleLayer, 0}, {1.5, kEveryLayer, 5},   {2.5, kEveryLayer, 5},
  };
  body().setVelocity({5.0f, 0.0f, 0.0f});

  scene.controller->fluctuateCar();

  EXPECT_EQ(scene.camera->cullingMask(), kAllButVehicleLayer);
  double now = 0.0;
  for (const Sample& s : timeline) {
    runSeconds(s.at - now);
    now = s.at;
    EXPECT_EQ(scene.camera->cullingMask(), s.mask) << "at " << s.at;
    EXPECT_NEAR(body().velocity().x, s.speed, 1e-3f) << "at " << s.at;
    // Speed is given back after each sample, so a 0 at the next one must come from a tick in
    // between.
    body().setVelocity({5.0f, 0.0f, 0.0f});
  }
  EXPECT_TRUE(scene.controller->isShowing);
  // The count is back at its full 4, ready for the next blink.
  EXPECT_EQ(scene.controller->fluctuateTime, 4);
  EXPECT_FALSE(scene.controller->isInvoking(&GameController::fluctuating));
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(VehicleRespawnTest, RestartingABlinkKeepsTheShowTicksThatWereLeft) {
  startGameplay();
  scene.controller->fluctuateCar();
  runSeconds(0.5);  // one show tick done, three left
  ASSERT_EQ(scene.controller->fluctuateTime, 3);

  scene.controller->fluctuateCar();

  // The restart hides the layer and begins a new 0.2 s rhythm, with shows at 0.2, 0.6 and 1.0.
  // Three were left, so the third ends the blink; a full count of four would run until 1.4 s.
  runSeconds(0.9);
  EXPECT_EQ(scene.camera->cullingMask(), kAllButVehicleLayer) << "the third show tick is due at 1.0";
  runSeconds(0.2);
  EXPECT_EQ(scene.camera->cullingMask(), kEveryLayer);
  EXPECT_FALSE(scene.controller->isInvoking(&GameController::fluctuating));
  EXPECT_EQ(scene.controller->fluctuateTime, 4);
}

TEST_F(VehicleRespawnTest, BlinkTicksSlowDownWithThePausedTimeScale) {
  startGameplay();
  scene.controller->fluctuateCar();
  engine::Time::setTimeScale(0.01f);
  // A scaled 0.1 s is still before the first show tick at 0.2 s; the 20 s that follow bring the
  // total to 0.3 s.
  runSeconds(10.0);  // 0.1 s of scaled time
  EXPECT_EQ(scene.camera->cullingMask(), kAllButVehicleLayer);
  runSeconds(20.0);
  EXPECT_EQ(scene.camera->cullingMask(), kEveryLayer);
}

// ---- missing pieces ----------------------------------------------------------------------------

class VehicleRespawnWithoutBodiesTest : public GameplayFixture {};

TEST_F(VehicleRespawnWithoutBodiesTest, WithoutAVehicleResetAndRespawnReportAndDoNothing) {
  loadGameplay();
  // The list is emptied before the first frame, so the controller starts with no vehicle to pick.
  scene.controller->vehicleArray.clear();
  runFrames(1);

  scene.controller->resetCar();
  scene.controller->respawnDestroyedCar();

  EXPECT_EQ(log.errorCount(), 2) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("resetCar does nothing"), 1);
  EXPECT_EQ(log.countContaining("respawnDestroyedCar does nothing"), 1);
  EXPECT_EQ(scene.camera->cullingMask(), kEveryLayer) << "no blink started";
}

TEST_F(VehicleRespawnWithoutBodiesTest, AVehicleWithoutABodyIsPlacedAndBlinkedWithOneErrorLine) {
  startGameplay();
  engine::GameObject& vehicle = *scene.controller->currentVehicle;
  vehicle.transform().setPosition({50.0f, 0.0f, 0.0f});

  scene.controller->respawnDestroyedCar();
  // Longer than the 1.4 s a full blink takes. Its three stopping ticks find no body either, yet
  // the whole sequence leaves a single error line.
  runSeconds(2.0);

  expectNear(vehicle.transform().position(), scene.markers[0]->transform().position(), "placed");
  EXPECT_EQ(scene.camera->cullingMask(), kEveryLayer);
  EXPECT_FALSE(scene.controller->isInvoking(&GameController::fluctuating));
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("has no Rigidbody"), 1);
}

// ---- FluctuateCamera ---------------------------------------------------------------------------

class FluctuateCameraTest : public testing_support::EngineFixture {
 protected:
  FluctuateCameraTest() {
    camera = engine::GameObject::create("Camera").addComponent<engine::Camera>();
    blink = engine::GameObject::create("Blink").addComponent<FluctuateCamera>();
    blink->vehicleCamera = camera;
  }
  Ref<engine::Camera> camera;
  Ref<FluctuateCamera> blink;
};

TEST_F(FluctuateCameraTest, BlanksTheWholeViewFourTimesThenDrawsEveryLayer) {
  camera->setCullingMask(0x0F);
  blink->fluctuateCar();
  EXPECT_EQ(camera->cullingMask(), 0);
  // Shifts the samples to midway between the 0.2 s ticks.
  runSeconds(0.1);
  for (int tick = 1; tick <= 7; ++tick) {  // show, blank, ..., show: the fourth show ends it
    runSeconds(0.2);
    EXPECT_EQ(camera->cullingMask(), tick % 2 == 1 ? kEveryLayer : 0) << "after tick " << tick;
  }
  runSeconds(1.0);
  EXPECT_EQ(camera->cullingMask(), kEveryLayer);
  // Four shows and the three blanks between them make 7 ticks. The first blank belongs to the call
  // itself and isn't logged as a tick.
  EXPECT_EQ(log.count("Fluctuating"), 7);
  EXPECT_EQ(log.count("on"), 4);
  EXPECT_TRUE(blink->isShowing);
  EXPECT_EQ(blink->fluctuateTime, 4);
}

TEST_F(FluctuateCameraTest, WithoutACameraItReportsOnceAndStillTicks) {
  blink->vehicleCamera = nullptr;
  blink->fluctuateCar();
  // The count runs down without a camera too: the ticks end after the usual 7, and the error isn't
  // repeated on each of them.
  runSeconds(2.0);
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.count("Fluctuating"), 7);
}

}  // namespace
}  // namespace level_test
