#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "level/LevelTable.h"
#include "level/ParkingBay.h"
#include "level/ParkingHandler.h"
#include "level/ParkingSensor.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/VehicleRoster.h"
#include "scenes/WorldMaterials.h"
#include "support/game/GameFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Ravelin::PrefsConstants;
using Ravelin::Utilities::ParkingHandler;

constexpr int kBayLevel = 1;  // a gate, then a bay that takes either direction
constexpr double kStep = 0.02;

// Level 1 under way with its bay showing: the vehicle has just passed the gate.
// Frames are one physics step long, so frames count steps.
class ParkingBayTest : public testing_support::GameFixture {
 protected:
  GameObject& showBay(int vehicle, int level = kBayLevel) {
    prefs().setInt(PrefsConstants::SELECTED_VEHICLE, vehicle);
    car = &startLevel(level);
    runSeconds(0.5);
    place(levelTable()[static_cast<std::size_t>(level)].checkpoints[0] + Vector3{0, 0, -1}, 0, 0);
    runSeconds(0.3);
    if (levelTable()[static_cast<std::size_t>(level)].parkingZone) {
      zone = find("Levels/Level " + std::to_string(level) + "/ParkingZone");
    }
    return *car;
  }
  // Puts the car `along` metres along the bay's axis from its centre, turned `yaw` degrees from
  // the axis, moving forward at `kmh`.
  void pose(float along, float yaw, float kmh) {
    const engine::Transform& bay = zone->transform();
    place(bay.position() + bay.forward() * along, bay.eulerAngles().y + yaw, kmh);
  }
  void place(Vector3 at, float yaw, float kmh) {
    car->transform().setPosition(at);
    car->transform().setEulerAngles({0, yaw, 0});
    hold(kmh);
    car->getComponent<engine::Rigidbody>()->setAngularVelocity({});
  }
  void hold(float kmh) { car->getComponent<engine::Rigidbody>()->setVelocity(car->transform().forward() * (kmh / 3.6f)); }
  ParkingHandler& handler() { return *zone->getComponent<ParkingHandler>(); }
  ParkingBay& bay() { return *zone->getComponent<ParkingBay>(); }
  float fill() { return handler().parkingImage->fillAmount(); }
  // Runs one physics step at a time until the bay completes or `steps` have passed, holding the
  // car's speed at `kmh` when it moves; returns the steps it took (`steps` + 1 when it never did).
  int runUntilParked(int steps, float kmh = 0.0f) {
    for (int step = 1; step <= steps; ++step) {
      if (kmh > 0) hold(kmh);
      runFrames(1, kStep);
      if (handler().isFillingComplete) return step;
    }
    return steps + 1;
  }

  GameObject* car = nullptr;
  GameObject* zone = nullptr;
};

struct Pose {
  const char* name;
  BayEntry entry;
  float along;  // metres from the bay's centre along its axis
  float yaw;    // degrees from the axis
  float kmh;    // held forward speed
  bool parks;
};

// The bay is 6 m long between its lines; every car's wheels lie within 1.9 m of its centre.
const Pose kPoses[] = {
    {"inside, aligned and stopped", BayEntry::Any, 0, 0, 0, true},
    {"reversed into a bay that takes either way", BayEntry::Any, 0, 180, 0, true},
    {"nosed into a nose-in bay", BayEntry::NoseIn, 0.5f, 0, 0, true},
    {"backed into a reverse-in bay", BayEntry::ReverseIn, -0.5f, 180, 0, true},
    {"10 degrees off the axis", BayEntry::Any, 0, 10, 0, true},
    {"only its front wheels inside", BayEntry::Any, -3.9f, 0, 0, false},
    {"across the bay", BayEntry::Any, 0, 90, 0, false},
    {"20 degrees off the axis, every wheel inside", BayEntry::Any, 0, 20, 0, false},
    {"reversed into a nose-in bay", BayEntry::NoseIn, 0, 180, 0, false},
    {"nosed into a reverse-in bay", BayEntry::ReverseIn, 0, 0, 0, false},
    {"rolling through at 7 km/h", BayEntry::Any, -6, 0, 7, false},
    {"aligned but rolling at 1.5 km/h", BayEntry::Any, -1, 0, 1.5f, false},
};

// Only a parked car fills the bay, and every vehicle fills it in the same number of steps:
// one sensor each, on from the step it is parked.
TEST_F(ParkingBayTest, OnlyAParkedCarFillsTheBayAndEveryVehicleInTheSameTime) {
  for (int vehicle = 0; vehicle < static_cast<int>(vehicleRoster().size()); ++vehicle) {
    for (const Pose& p : kPoses) {
      SCOPED_TRACE(std::string(vehicleRoster()[static_cast<std::size_t>(vehicle)].name) + ", " + p.name);
      showBay(vehicle);
      bay().entry = p.entry;
      pose(p.along, p.yaw, p.kmh);
      // Long enough to fill, or for the rolling car to run from before the bay to beyond it.
      const int steps = runUntilParked(330, p.kmh);
      if (p.parks) {
        EXPECT_EQ(steps, 252) << "a step for the move, one to enter and 250 of filling";
      } else {
        EXPECT_EQ(steps, 331);
        EXPECT_EQ(fill(), 0.0f);
      }
    }
  }
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

TEST_F(ParkingBayTest, EachVehicleHasOneParkingSensorAndNothingElseOfItIsTaggedForTheBay) {
  for (int vehicle = 0; vehicle < static_cast<int>(vehicleRoster().size()); ++vehicle) {
    showBay(vehicle);
    int sensors = 0;
    for (engine::Collider* collider : car->getComponentsInChildren<engine::Collider>(true)) {
      sensors += collider->gameObject().compareTag(ParkingSensor::kTag);
    }
    EXPECT_EQ(sensors, 1) << car->name();
    engine::Transform* box = car->transform().find("Roof Box");
    ASSERT_TRUE(box) << car->name();
    EXPECT_FALSE(box->gameObject().compareTag("Player")) << "only the chassis is the player";
  }
}

// A roof box torn off and lying in the bay, or dropped through a gate, counts for nothing.
TEST_F(ParkingBayTest, ATornOffRoofBoxNeitherFillsTheBayNorPassesAGate) {
  for (int level : {kBayLevel, 0}) {
    SCOPED_TRACE(level);
    showBay(1, level);  // the pickup
    engine::Transform* box = car->transform().find("Roof Box");
    ASSERT_TRUE(box);
    engine::destroy(*box->gameObject().getComponent<engine::FixedJoint>());
    runFrames(2, kStep);
    ASSERT_EQ(box->parent(), nullptr) << "torn off";
    place(car->transform().position() + Vector3{12, 0, 0}, 0, 0);  // well clear of everything
    const Vector3 target = level == kBayLevel ? zone->transform().position()
                                              : levelTable()[0].checkpoints[1];
    box->setPosition(target + Vector3{0, 0.6f, 0});
    box->gameObject().getComponent<engine::Rigidbody>()->setVelocity({});
    if (level == kBayLevel) {
      EXPECT_EQ(runUntilParked(300), 301);
      EXPECT_EQ(fill(), 0.0f);
    } else {
      runFrames(50, kStep);
      const std::string gates = std::to_string(levelTable()[0].checkpoints.size());
      EXPECT_EQ(text("Canvas/Hud/CheckpointCount"), "1 / " + gates) << "the car's gate only";
    }
  }
}

// The lines light while the car stands in the bay, rolling or not, and the pad fills from the
// bay's open end as the zone fills.
TEST_F(ParkingBayTest, TheLinesLightWhileACarStandsInTheBayAndThePadFillsFromTheEntry) {
  showBay(0);
  auto lines = [this] {
    return zone->transform().find("Bay End")->gameObject().getComponent<engine::MeshRenderer>()->sharedMaterial();
  };
  const WorldMaterials& m = WorldMaterials::get();
  EXPECT_EQ(lines(), m.bayLine);
  pose(-1, 0, 1.5f);
  runUntilParked(20, 1.5f);
  EXPECT_EQ(lines(), m.bayLineAligned) << "aligned, still rolling";
  EXPECT_EQ(fill(), 0.0f);

  pose(0, 0, 0);
  runUntilParked(125);
  ASSERT_NEAR(fill(), 0.5f, 0.02f);
  const engine::Transform& filled = *zone->transform().find("Bay Fill");
  const engine::Transform& empty = *zone->transform().find("Bay Pad");
  EXPECT_NEAR(filled.localScale().z, bay().length * fill(), 0.01f);
  EXPECT_NEAR(filled.localPosition().z - filled.localScale().z / 2, -bay().length / 2, 0.01f) << "from the entry";
  EXPECT_NEAR(empty.localPosition().z + empty.localScale().z / 2, bay().length / 2, 0.01f) << "to the far end";

  pose(0, 90, 0);
  runFrames(5, kStep);
  EXPECT_EQ(lines(), m.bayLine);
  EXPECT_NEAR(fill(), 0.5f, 0.02f) << "leaving pauses the fill";
}

// The bay's completion shows "Parked!" for 1.5 s of real time, though the finished level runs
// at the paused time scale.
TEST_F(ParkingBayTest, CompletingTheBayShowsParkedForASecondAndAHalf) {
  showBay(2);
  EXPECT_FALSE(active("Canvas/ParkedBanner"));
  pose(0, 0, 0);
  ASSERT_LT(runUntilParked(300), 301);
  EXPECT_TRUE(active("Canvas/ParkedBanner"));
  EXPECT_EQ(text("Canvas/ParkedBanner/Caption"), "Parked!");
  EXPECT_LT(engine::Time::timeScale(), 0.1f);
  runSeconds(1.3);
  EXPECT_TRUE(active("Canvas/ParkedBanner"));
  runSeconds(0.3);
  EXPECT_FALSE(active("Canvas/ParkedBanner"));
}

}  // namespace
