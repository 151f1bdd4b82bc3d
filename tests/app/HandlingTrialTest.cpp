#include <string>

#include <gtest/gtest.h>

#include "app/HandlingTrial.h"
#include "scenes/VehicleRoster.h"
#include "support/EngineFixture.h"

namespace {

struct Range {
  float lo, hi;
};

// Each vehicle's stated handling, measured through the physics; all inside the arcade ranges
// (0-50 km/h in 2-4 s, 60-110 km/h, 8-14 m from 50 km/h, coast 1-2 m/s^2, a 9-13 m circle,
// reverse 15-25 km/h).
struct Stated {
  const char* name;
  Range zeroToFifty, topSpeed, fiftyToZero, coast, circle, reverse;
};

const Stated kStated[] = {
    {"Runabout", {3.2f, 3.9f}, {76, 84}, {11, 13.5f}, {1.1f, 1.5f}, {9.5f, 11.5f}, {17, 23}},
    {"Pickup", {2.8f, 3.5f}, {86, 94}, {10, 12.5f}, {1.3f, 1.7f}, {10.5f, 12.8f}, {17, 23}},
    {"Rally Coupe", {2.2f, 2.8f}, {100, 109}, {9, 11.5f}, {1.0f, 1.4f}, {9.8f, 12}, {18, 25}},
    {"Monster Truck", {2.0f, 2.6f}, {93, 103}, {8, 10.5f}, {1.6f, 2.0f}, {9.2f, 11.5f}, {17, 23}},
};

class HandlingTrialTest : public testing_support::EngineFixture,
                          public testing::WithParamInterface<int> {};

void expectWithin(const char* what, float value, Range range) {
  EXPECT_TRUE(value >= range.lo && value <= range.hi)
      << what << " " << value << " outside " << range.lo << "-" << range.hi;
}

TEST_P(HandlingTrialTest, MeasuresWithinItsStatedRanges) {
  const RosterVehicle& vehicle = vehicleRoster()[static_cast<std::size_t>(GetParam())];
  const Stated& stated = kStated[GetParam()];
  ASSERT_EQ(std::string(vehicle.name), stated.name);
  const HandlingFigures f = HandlingTrial::measure(engine(), vehicle.drivingBlueprint());
  SCOPED_TRACE(HandlingTrial::line(vehicle.name, f));
  expectWithin("0-50 km/h s", f.zeroToFifty, stated.zeroToFifty);
  expectWithin("top km/h", f.topSpeed, stated.topSpeed);
  expectWithin("50-0 m", f.fiftyToZero, stated.fiftyToZero);
  expectWithin("coast m/s2", f.coast, stated.coast);
  expectWithin("circle m", f.circle, stated.circle);
  expectWithin("reverse km/h", f.reverse, stated.reverse);
}

INSTANTIATE_TEST_SUITE_P(Roster, HandlingTrialTest, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                           std::string name = vehicleRoster()[static_cast<std::size_t>(info.param)].name;
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
