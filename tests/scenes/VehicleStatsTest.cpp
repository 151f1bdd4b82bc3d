#include <gtest/gtest.h>

#include "scenes/VehicleRoster.h"
#include "scenes/VehicleStats.h"

namespace {

// Price means better: each dearer vehicle beats the one before it in at least two of the four
// figures, and none is worse than the free one in more than one.
TEST(VehicleStatsTest, EachDearerVehicleBeatsTheOneBeforeAndFewFallBelowTheFreeOne) {
  const auto& roster = vehicleRoster();
  const VehicleStats free = VehicleStats::of(roster[0]);
  for (std::size_t v = 1; v < roster.size(); ++v) {
    SCOPED_TRACE(roster[v].name);
    ASSERT_GT(roster[v].price, roster[v - 1].price);
    const VehicleStats stats = VehicleStats::of(roster[v]);
    const VehicleStats before = VehicleStats::of(roster[v - 1]);
    int better = 0, worseThanFree = 0;
    for (int i = 0; i < 4; ++i) {
      better += stats[i] > before[i];
      worseThanFree += stats[i] < free[i];
    }
    EXPECT_GE(better, 2);
    EXPECT_LE(worseThanFree, 1);
  }
}

}  // namespace
