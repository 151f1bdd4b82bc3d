/*
 * Checks which checkpoints are reported as blocked by a prop standing in their gate. Each case
 * builds a layout, passes it to CheckpointClearance::blocked and compares the returned messages.
 * Positions are chosen close to the gate's edges, so small changes to a prop's size or to the gate
 * show up here.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenes/CheckpointClearance.h"

namespace {

struct Case {
  const char* what;
  PropPlacement prop;
  std::vector<std::string> reasons;
};

// One checkpoint at (0, 20): its gate spans x -4.5 … 4.5 and z 19 … 21.
TEST(CheckpointClearanceTest, AGateOverlappingASolidPropStandsInsideIt) {
  // The 2 m barrier reaches 1 m to each side: at x 5.2 it starts at 4.2, inside the gate's 4.5,
  // while at 5.6 it starts at 4.6 and is clear. Props that open, give way or are driven over don't
  // block, even in the middle.
  const Case cases[] = {
      {"a wall across the gate", {PropKind::ShatteringWall, {0, 0, 20}}, {"Checkpoint 1 is inside a brick wall"}},
      {"a wall just ahead of it", {PropKind::ShatteringWall, {0, 0, 21.2f}}, {}},
      {"a barrier on its edge", {PropKind::Barrier, {5.2f, 0, 20}}, {"Checkpoint 1 is inside a barrier"}},
      {"a barrier just clear of its edge", {PropKind::Barrier, {5.6f, 0, 20}}, {}},
      // Turned lengthwise the 2 m barrier reaches only 0.25 m across, so it stands clear.
      {"a barrier turned lengthwise beside it", {PropKind::Barrier, {4.9f, 0, 20}, 90.0f}, {}},
      {"a parked car nosing into it", {PropKind::ParkedCar, {0, 0, 23}}, {"Checkpoint 1 is inside a parked car"}},
      // Across the gate's depth a car turned at 90° reaches 2.25 m, clearing 23 m by a little.
      {"a parked car turned beside it", {PropKind::ParkedCar, {0, 0, 23}, 90.0f}, {}},
      {"a pusher in it", {PropKind::PushingObstacle, {-4, 0, 20}}, {"Checkpoint 1 is inside a pusher"}},
      {"a cone in it", {PropKind::Cone, {0, 0, 20}}, {}},
      {"a timed barrier across it: it opens", {PropKind::TimedBarrier, {0, 0, 20}}, {}},
      {"a ramp under it", {PropKind::Ramp, {0, 0, 20}}, {}},
  };
  for (const Case& c : cases) {
    LevelLayout level;
    level.checkpoints = {{0, 0, 20}};
    // With a single prop per layout, a message can only come from the prop in the case.
    level.props = {c.prop};
    EXPECT_EQ(CheckpointClearance::blocked(level), c.reasons) << c.what;
  }
}

TEST(CheckpointClearanceTest, NamesEveryBlockedCheckpointOnceInOrder) {
  LevelLayout level;
  level.checkpoints = {{0, 0, 20}, {30, 0, 0}, {0, 0, 60}};
  // Two props stand on the third checkpoint, yet it gives one message. The barrier on the first is
  // listed last, so the order must come from the checkpoints, and the free second one still counts
  // in the numbering.
  level.props = {{PropKind::ParkedCar, {0, 0, 60}}, {PropKind::Barrier, {0, 0, 60}}, {PropKind::Barrier, {0, 0, 20}}};
  EXPECT_EQ(CheckpointClearance::blocked(level),
            (std::vector<std::string>{"Checkpoint 1 is inside a barrier", "Checkpoint 3 is inside a parked car"}));
}

}  // namespace
