/*
 * Checks the shipped level table and the rules computed from it: the drivable area around each
 * level's placements, and the stars earned for a run. Most tests loop over levelTable(), so a new
 * level is covered without a new test, except that the expected count of levels must be raised.
 */
#include <gtest/gtest.h>

#include "level/LevelTable.h"
#include "support/LogCapture.h"

namespace {

constexpr float kRoomToTurn = 10.0f;  // metres every placement keeps from the area's edge

// A point exactly 10 m from an edge passes. One outside the area gives a negative distance on some
// side and fails.
bool insideWithRoom(const DrivableArea& area, const engine::Vector3& p) {
  return p.x - area.minX >= kRoomToTurn && area.maxX - p.x >= kRoomToTurn &&
         p.z - area.minZ >= kRoomToTurn && area.maxZ - p.z >= kRoomToTurn;
}

TEST(LevelTableTest, DrivableAreaHoldsEveryPlacementWithRoomToTurn) {
  const auto& levels = levelTable();
  for (size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("level index " + std::to_string(i));
    const DrivableArea area = drivableArea(levels[i]);
    // The origin must have room too, even when a level places nothing there.
    EXPECT_TRUE(insideWithRoom(area, {0, 0, 0}));
    for (const auto& p : levels[i].checkpoints) EXPECT_TRUE(insideWithRoom(area, p));
    if (levels[i].parkingZone) {
      EXPECT_TRUE(insideWithRoom(area, levels[i].parkingZone->position));
    }
    for (const auto& prop : levels[i].props) EXPECT_TRUE(insideWithRoom(area, prop.position));
    for (const auto& w : levels[i].waypoints) EXPECT_TRUE(insideWithRoom(area, w.position));
  }
}

TEST(LevelTableTest, TheShippedLevelsAllLoadWithoutAnErrorLine) {
  // Made before the table is read again, so that it captures the lines logged by that read.
  testing_support::LogCapture log;
  setLevelFolder({});  // read afresh from the assets
  const auto& levels = levelTable();
  EXPECT_EQ(levels.size(), 20u);
  for (size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("level index " + std::to_string(i));
    EXPECT_TRUE(levels[i].available);
    EXPECT_FALSE(levels[i].name.empty());
    // File numbers start at 1 and have two digits: index 8 gives "09" and index 9 gives "10".
    const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
    EXPECT_EQ(levels[i].file, "assets/levels/level" + number + ".json");
  }
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
}

// Two stars within their time with at most 2 scratches, three within theirs with none.
TEST(LevelTableTest, StarsComeFromTheFinishingTimeAndTheScratches) {
  const StarTimes stars{20.0f, 12.0f};
  struct Case {
    float seconds;
    int scratches, stars;
  };
  // The limits are inclusive: 12 s still earns three stars and 12.05 s earns two. Scratches lower
  // the result separately, and one star is the least, even at 500 s or with 40 scratches.
  const Case cases[] = {{5.0f, 0, 3},  {12.0f, 0, 3},   {12.05f, 0, 2}, {20.0f, 0, 2}, {20.05f, 0, 1},
                        {500.0f, 0, 1}, {5.0f, 1, 2},   {5.0f, 2, 2},   {20.0f, 2, 2}, {5.0f, 3, 1},
                        {20.05f, 1, 1}, {12.0f, 40, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(starsEarned(stars, c.seconds, c.scratches), c.stars) << c.seconds << " s, " << c.scratches;
  }
}

TEST(LevelTableTest, EveryLevelAsksMoreForEachStar) {
  const auto& levels = levelTable();
  for (size_t i = 0; i < levels.size(); ++i) {
    SCOPED_TRACE("level index " + std::to_string(i));
    // Stricter than the file reader, which accepts equal star times: here 0 < three stars < two
    // stars < level time.
    EXPECT_GT(levels[i].stars.threeStars, 0.0f);
    EXPECT_LT(levels[i].stars.threeStars, levels[i].stars.twoStars);
    EXPECT_LT(levels[i].stars.twoStars, levels[i].levelTime);
    EXPECT_FALSE(levels[i].objective.empty());
  }
}

TEST(LevelTableTest, DrivableAreaContainsItsEdgesOnly) {
  // In order: least x, greatest x, least z, greatest z.
  const DrivableArea area{-1, 2, -3, 4};
  EXPECT_TRUE(area.contains(-1, -3));
  EXPECT_TRUE(area.contains(2, 4));
  EXPECT_FALSE(area.contains(2.01f, 0));
  EXPECT_FALSE(area.contains(0, -3.01f));
}

}  // namespace
