/*
 * Drives the gameplay scene and compares the HUD's guidance arrow, distance text and speedometer
 * with values worked out from the vehicle itself. The arrow test places the vehicle by hand before
 * each reading, while the speed test lets it accelerate under held throttle.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/LevelTable.h"
#include "level/Speedometer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Arrow.h"
#include "platform/vehicle/VehicleController.h"
#include "support/game/GameFixture.h"

namespace {

using engine::Vector3;
using Ravelin::PrefsConstants;

constexpr float kDegrees = 3.0f;  // how far the arrow may be off

class HudGuidanceTest : public testing_support::GameFixture {
 protected:
  // Hides the fixture's method of the same name to add two frames after the start, so the HUD is
  // read only after it has had frames to update.
  engine::GameObject& startLevel(int level, bool freeMode = false) {
    engine::GameObject& vehicle = GameFixture::startLevel(level, freeMode);
    runFrames(2);
    return vehicle;
  }
  // Clears the velocity so that earlier motion doesn't carry the vehicle off its new spot during
  // the frame that refreshes the HUD.
  void place(engine::GameObject& vehicle, Vector3 at, float yaw) {
    vehicle.transform().setPosition(at);
    vehicle.transform().setEulerAngles({0, yaw, 0});
    vehicle.getComponent<engine::Rigidbody>()->setVelocity({});
    runFrames(1);
  }
  float arrowAngle() { return find("Canvas/Hud/Guidance/Arrow")->getComponent<engine::Arrow>()->angle(); }
  // Where the target lies from the vehicle, in degrees clockwise from its nose, and how far.
  static void expectPointsAt(float angle, const std::string& distance, const engine::Transform& pose, Vector3 target) {
    // In the vehicle's own space z is ahead and x is right, so atan2(x, z) is 0 dead ahead and 90
    // to the right.
    const Vector3 local = pose.inverseTransformPoint(target);
    const float expected = std::atan2(local.x, local.z) * 57.2957795f;
    // The remainder compares angles across the wrap: 359 and -1 differ by 360, which counts as 0.
    EXPECT_NEAR(std::remainder(angle - expected, 360.0f), 0.0f, kDegrees) << "expected " << expected;
    // Height is left out of the distance: a gap of 20 m by 30 m is 36.06 m, shown as "36 m".
    const Vector3 gap = target - pose.position();
    EXPECT_EQ(distance, std::to_string(std::lround(std::hypot(gap.x, gap.z))) + " m");
  }
};

// The level's own positions sit at the world origin: the first checkpoint of the table.
TEST_F(HudGuidanceTest, TheArrowPointsAtTheNextCheckpointWithItsDistance) {
  engine::GameObject& vehicle = startLevel(2);
  const Vector3 checkpoint = levelTable()[2].checkpoints[0];
  for (float yaw : {0.0f, 90.0f, -135.0f, 180.0f}) {
    SCOPED_TRACE(yaw);
    place(vehicle, checkpoint + Vector3{-20, 0.5f, -30}, yaw);
    expectPointsAt(arrowAngle(), text("Canvas/Hud/Guidance/DistanceText"), vehicle.transform(),
                   find("Levels/Level 2/Checkpoints")->transform().child(0)->position());
  }
}

TEST_F(HudGuidanceTest, ThereIsNoArrowInFreeMode) {
  startLevel(0, true);
  runFrames(2);
  EXPECT_FALSE(active("Canvas/Hud/Guidance/Arrow"));
  EXPECT_FALSE(active("Canvas/Hud/Guidance/DistanceText"));
}

TEST_F(HudGuidanceTest, TheSpeedometerShowsTheVehiclesSpeedInKilometresAnHour) {
  engine::GameObject& vehicle = startLevel(0);
  command("hold throttle 1");
  runSeconds(2.0);
  const float kmh = vehicle.getComponent<engine::VehicleController>()->forwardSpeed() * 3.6f;
  // Without real speed a readout stuck at 0 could pass the 1.5 km/h tolerance below.
  ASSERT_GT(kmh, 15.0f);
  EXPECT_NEAR(std::stof(text("Canvas/Hud/Speedometer/SpeedText")), kmh, 1.5f);
}

}  // namespace
