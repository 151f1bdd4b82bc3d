#include <gtest/gtest.h>

#include <cmath>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/LevelTable.h"
#include "platform/core/Angles.h"
#include "platform/physics/Rigidbody.h"
#include "support/game/GameFixture.h"

namespace {

using engine::Vector3;
using Ravelin::PrefsConstants;

constexpr int kBend = 2;                // a level whose second checkpoint lies off to the side
constexpr int kHiddenVehicle = -513;    // the blink's first frame: every layer but the vehicle's

// The gameplay scene with the chosen level under way; positions are the level's own, which sit at
// the world origin.
class VehicleRecoveryTest : public testing_support::GameFixture {
 protected:
  engine::GameObject& startLevel(int level, bool freeMode = false) {
    engine::GameObject& vehicle = GameFixture::startLevel(level, freeMode);
    runSeconds(0.5);  // settled on its wheels
    return vehicle;
  }
  void place(engine::GameObject& vehicle, Vector3 at, Vector3 euler = {}) {
    vehicle.transform().setPosition(at);
    vehicle.transform().setEulerAngles(euler);
    vehicle.getComponent<engine::Rigidbody>()->setVelocity({});
  }
  // Drives through the first checkpoint of the level as a player would arrive there.
  void passFirstCheckpoint(engine::GameObject& vehicle, int level) {
    place(vehicle, levelTable()[level].checkpoints[0] + Vector3{0, 0, -1});
    runSeconds(0.3);
    ASSERT_EQ(text("Canvas/Hud/CheckpointCount"), "1 / " +
              std::to_string(levelTable()[level].checkpoints.size()));
  }
  int recoveries() { return log.countContaining("recovered at"); }
  static float yawTowards(Vector3 from, Vector3 to) {
    return std::atan2(to.x - from.x, to.z - from.z) * engine::kRadToDeg;
  }
  static void expectAt(const engine::GameObject& vehicle, Vector3 where, float yaw) {
    const Vector3 p = vehicle.transform().position();
    EXPECT_NEAR(p.x, where.x, 0.5f);
    EXPECT_NEAR(p.z, where.z, 0.5f);
    EXPECT_NEAR(p.y, 0.0f, 0.5f);
    const float off = std::remainder(vehicle.transform().eulerAngles().y - yaw, 360.0f);  // 359 is -1
    EXPECT_NEAR(off, 0.0f, 2.0f);
  }
  int cullingMask() { return GameController::Instance()->vehicleCamera->cullingMask(); }
};

TEST_F(VehicleRecoveryTest, TheWallsHoldACarDrivenAtTheEdge) {
  engine::GameObject& vehicle = startLevel(0);
  const DrivableArea area = drivableArea(levelTable()[0]);
  place(vehicle, {area.maxX - 4, 0, (area.minZ + area.maxZ) / 2}, {0, 90, 0});
  command("hold throttle 1");
  runSeconds(4.0);
  EXPECT_LT(vehicle.transform().position().x, area.maxX);
  EXPECT_EQ(recoveries(), 0);
}

// Past the walls anyway (a jump, a glitch) or through the ground: back at the last checkpoint
// passed at once, facing the next one, blinking.
struct EscapeCase {
  const char* name;
  Vector3 offset;  // from the area's far corner (x: past maxX) or below the ground (y)
  bool pastTheEdge;
};

class VehicleEscapeTest : public VehicleRecoveryTest,
                          public testing::WithParamInterface<EscapeCase> {};

TEST_P(VehicleEscapeTest, RespawnsAtTheLastCheckpointFacingTheNext) {
  const EscapeCase& c = GetParam();
  engine::GameObject& vehicle = startLevel(kBend);
  passFirstCheckpoint(vehicle, kBend);
  const DrivableArea area = drivableArea(levelTable()[kBend]);
  place(vehicle, c.pastTheEdge ? Vector3{area.maxX, 1, area.maxZ} + c.offset
                               : Vector3{0, 0, 10} + c.offset);
  runFrames(2);
  const auto& checkpoints = levelTable()[kBend].checkpoints;
  expectAt(vehicle, checkpoints[0], yawTowards(checkpoints[0], checkpoints[1]));
  EXPECT_EQ(recoveries(), 1);
  EXPECT_EQ(cullingMask(), kHiddenVehicle);
  runSeconds(2.0);
  EXPECT_EQ(cullingMask(), -1) << "the blink ends";
  EXPECT_EQ(recoveries(), 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, VehicleEscapeTest,
                         testing::Values(EscapeCase{"PastTheEdge", {5, 0, 0}, true},
                                         EscapeCase{"PastTheFarEnd", {0, 0, 5}, true},
                                         EscapeCase{"BelowTheGround", {0, -6, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleRecoveryTest, ACarOnItsRoofRespawnsAtTheStartAfterThreeSeconds) {
  engine::GameObject& vehicle = startLevel(0);
  place(vehicle, {0, 2.5f, 0}, {0, 0, 180});
  runSeconds(2.8);
  EXPECT_EQ(recoveries(), 0) << "not before 3 s";
  runSeconds(0.4);
  EXPECT_EQ(recoveries(), 1);
  expectAt(vehicle, {0, 0, 0}, yawTowards({}, levelTable()[0].checkpoints[0]));
  EXPECT_GT(vehicle.transform().up().y, 0.9f);
}

TEST_F(VehicleRecoveryTest, FreeModeRespawnsAtItsStartAndSaysWhatItIs) {
  engine::GameObject& vehicle = startLevel(0, true);
  EXPECT_NE(text("Canvas/ObjectivePanel/ObjectiveText"), "");
  const Vector3 start = GameController::Instance()->freeMode.vehiclePosition->transform().position();
  place(vehicle, start + Vector3{400, 0, 0});
  runFrames(2);
  expectAt(vehicle, start, 0.0f);
  EXPECT_EQ(recoveries(), 1);
}

}  // namespace
