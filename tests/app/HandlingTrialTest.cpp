/*
 * Drives each roster vehicle through HandlingTrial::measure on the fixture's engine and compares
 * the figures with a table of accepted ranges. The test parameter is an index into both the roster
 * and the table, so the two must keep the same order. A failed range does not stop the test, so
 * one run shows every figure that is out.
 */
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
// reverse 15-25 km/h), with a body that leans in a hard turn.
struct Stated {
  const char* name;
  Range zeroToFifty, topSpeed, fiftyToZero, coast, circle, reverse, cornering;
};

// Rows stand in roster order. A change to a vehicle's tuning that moves a figure out of its range
// needs a new range here.
const Stated kStated[] = {
    {"Runabout", {2.5f, 3.1f}, {81, 89}, {9, 10.5f}, {1.0f, 1.4f}, {9.2f, 10.5f}, {17, 23}, {1.4f, 1.7f}},
    {"Pickup", {2.7f, 3.3f}, {88, 96}, {8.8f, 10.2f}, {1.2f, 1.6f}, {12, 13}, {17, 23}, {1.4f, 1.7f}},
    {"Rally Coupe", {2.0f, 2.6f}, {100, 109}, {8.2f, 9.6f}, {1.0f, 1.3f}, {10.5f, 12}, {18, 25}, {1.45f, 1.75f}},
    {"Monster Truck", {2.0f, 2.5f}, {93, 103}, {8, 9.2f}, {1.4f, 1.8f}, {9.8f, 11.2f}, {17, 23}, {1.45f, 1.75f}},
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
  // Stops before the slow comparison of one vehicle with another's ranges if the roster and the
  // table fall out of step.
  ASSERT_EQ(std::string(vehicle.name), stated.name);
  const HandlingFigures f = HandlingTrial::measure(engine(), vehicle.drivingBlueprint());
  // Adds the full line of measured figures to any failure below.
  SCOPED_TRACE(HandlingTrial::line(vehicle.name, f));
  expectWithin("0-50 km/h s", f.zeroToFifty, stated.zeroToFifty);
  expectWithin("top km/h", f.topSpeed, stated.topSpeed);
  expectWithin("50-0 m", f.fiftyToZero, stated.fiftyToZero);
  expectWithin("coast m/s2", f.coast, stated.coast);
  expectWithin("circle m", f.circle, stated.circle);
  expectWithin("reverse km/h", f.reverse, stated.reverse);
  expectWithin("cornering g", f.cornering, stated.cornering);
  EXPECT_GT(f.roll, 1.5f) << "degrees of lean in the turn";
  EXPECT_LT(f.roll, 8.0f);
}

// The end is exclusive: 0 to 3, one index for each row of kStated. A fifth vehicle needs a row and
// an end of 5.
INSTANTIATE_TEST_SUITE_P(Roster, HandlingTrialTest, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                           std::string name = vehicleRoster()[static_cast<std::size_t>(info.param)].name;
                           // Spaces are not allowed in test names: "Rally Coupe" becomes
                           // "RallyCoupe".
                           std::erase(name, ' ');
                           return name;
                         });

}  // namespace
