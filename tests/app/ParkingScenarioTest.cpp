#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/CourseDriver.h"
#include "app/ParkingManoeuvre.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"
#include "scenes/VehicleRoster.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

constexpr float kParkedCarLength = 4.5f;  // the level's parked-car prop

// A bay on a flat test ground, the waypoints that lead into it and the parked cars round it.
struct Scenario {
  const char* what;
  DriveCourse::Bay bay;
  std::vector<Waypoint> waypoints;
  std::vector<Vector3> parkedCars;  // centres, nosed along z
  Vector3 nose;                     // the way the parked car must face
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.what; }

Vector3 alongX() { return {1, 0, 0}; }

// Bay 7 m long on the kerb side at x = 3.2, a parked car just beyond each end of it.
Scenario parallelBay() {
  const Vector3 centre{3.2f, 0, 24};
  const float gap = 7.0f / 2 + kParkedCarLength / 2 + 0.1f;
  return {"a parallel bay between two parked cars",
          {centre, {0, 0, 1}, 2.6f, 7.0f, BayEntry::Any},
          // Past it in the lane, stop level with the car ahead, then an S backwards into it.
          {{{0.3f, 0, 14}}, {{0.3f, 0, 30.5f}}, {{1.6f, 0, 26.5f}, true}},
          {centre + Vector3{0, 0, -gap}, centre + Vector3{0, 0, gap}},
          {0, 0, 1}};
}

const std::vector<Scenario>& scenarios() {
  static const std::vector<Scenario> all = {
      {"a nose-in bay off to the side",
       {{6, 0, 32}, {0, 0, 1}, 3.2f, 6.0f, BayEntry::NoseIn},
       {{{6, 0, 22}}},
       {{2.6f, 0, 32}, {9.4f, 0, 32}},
       {0, 0, 1}},
      {"a reverse-in bay across the road behind waypoints",
       {{6, 0, 30}, alongX(), 3.2f, 6.0f, BayEntry::ReverseIn},
       {{{0, 0, 20}}, {{-6, 0, 30}}, {{-12, 0, 30}}, {{-4, 0, 30}, true}},
       {},
       {-1, 0, 0}},
      parallelBay(),
  };
  return all;
}

class ParkingScenarioTest : public testing_support::EngineFixture,
                            public testing::WithParamInterface<std::tuple<Scenario, int>> {
 protected:
  // Builds the ground, the parked cars and roster vehicle `vehicle` at the origin facing +z.
  engine::VehicleController& lay(const Scenario& scenario, int vehicle) {
    ground("Ground", {0, -1, 0}, {300, 2, 300});
    for (std::size_t i = 0; i < scenario.parkedCars.size(); ++i) {
      ground("Parked Car " + std::to_string(i), scenario.parkedCars[i] + Vector3{0, 0.75f, 0}, {1.9f, 1.5f, kParkedCarLength});
    }
    return engine::VehicleFactory::create(vehicleRoster()[static_cast<std::size_t>(vehicle)].drivingBlueprint());
  }

  static void ground(const std::string& name, Vector3 centre, Vector3 size) {
    engine::GameObject& box = engine::GameObject::create(name);
    box.transform().setPosition(centre);
    box.addComponent<engine::BoxCollider>().setSize(size);
  }

  DriveObservation observe(const engine::VehicleController& car, const DriveCourse::Bay& bay) {
    DriveObservation seen;
    seen.time = engine::Time::time();
    seen.position = car.transform().position();
    seen.forward = car.transform().forward();
    seen.forwardSpeed = car.forwardSpeed();
    seen.objective = ShownObjective::Target{bay.centre + Vector3{0, 1, 0}, true};
    return seen;
  }

  // Drives for `seconds` of game time.
  void drive(CourseDriver& driver, const engine::VehicleController& car, const DriveCourse::Bay& bay,
             double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      const DriveInputs in = driver.decide(observe(car, bay));
      engine().input().setAxis("Throttle", in.throttle);
      engine().input().setAxis("Brake", in.brake);
      engine().input().setAxis("Steer", in.steer);
      engine().input().setAxis("Handbrake", in.handbrake);
      runFrames(1);
    }
  }
};

// The driver parks in each bay aligned as the bay demands, stops and stays stopped, with
// every vehicle.
TEST_P(ParkingScenarioTest, ParksAlignedAndHoldsStill) {
  const auto& [scenario, vehicle] = GetParam();
  engine::VehicleController& car = lay(scenario, vehicle);
  runFrames(30);  // settle on the suspension
  DriveCourse course{{0, 0, 0}, scenario.waypoints, scenario.bay};
  CourseDriver driver(course, VehicleGeometry::of(car.gameObject()), DrivePace{});
  drive(driver, car, scenario.bay, 40.0);
  const DriveObservation first = observe(car, scenario.bay);
  drive(driver, car, scenario.bay, 3.0);
  const DriveObservation seen = observe(car, scenario.bay);

  const Vector3 axis = scenario.bay.axis;
  const Vector3 offset{seen.position.x - scenario.bay.centre.x, 0, seen.position.z - scenario.bay.centre.z};
  const float across = std::abs(offset.x * axis.z - offset.z * axis.x);
  const float along = std::abs(Vector3::dot(offset, axis));
  const float heading = std::abs(Autopilot::headingError(scenario.nose, seen.forward));
  EXPECT_LT(across, 0.5f) << "centre off the bay's axis";
  EXPECT_LT(along, 1.0f) << "centre short of or past the bay's centre";
  EXPECT_LT(heading, 15.0f) << "degrees off the heading the bay demands";
  EXPECT_LT(std::abs(seen.forwardSpeed), 1.0f / 3.6f) << "still rolling";
  EXPECT_LT((seen.position - first.position).magnitude(), 0.05f) << "moved while holding";
}

INSTANTIATE_TEST_SUITE_P(Bays, ParkingScenarioTest,
                         testing::Combine(testing::ValuesIn(scenarios()), testing::Range(0, 4)),
                         [](const testing::TestParamInfo<std::tuple<Scenario, int>>& info) {
                           std::string name = std::get<0>(info.param).what;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name + "_vehicle" + std::to_string(std::get<1>(info.param));
                         });

}  // namespace
