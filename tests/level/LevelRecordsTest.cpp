/*
 * Exercises the per-level store of best time and best stars, down to the preference keys it
 * writes. Runs go in through record, which reports separately whether the time or the stars
 * improved; the bests are then read back per level or summed. The two are judged apart, so a run
 * can improve its time without improving its stars.
 */
#include <gtest/gtest.h>

#include "level/LevelRecords.h"
#include "support/EngineFixture.h"

namespace {

class LevelRecordsTest : public testing_support::EngineFixture {};

TEST_F(LevelRecordsTest, AFreshLevelHasNoRecord) {
  EXPECT_FALSE(LevelRecords::bestTime(3));
  EXPECT_EQ(LevelRecords::bestStars(3), 0);
  EXPECT_EQ(LevelRecords::totalStars(10), 0);
}

// A worse run never lowers either record; a faster run with fewer stars (other thresholds can't
// give that, but the store mustn't depend on it) still keeps the most stars.
TEST_F(LevelRecordsTest, BestTimeAndStarsOnlyImprove) {
  struct Run {
    float seconds;
    int stars;
    bool newTime, moreStars;
    float bestTime;
    int bestStars;
  };
  // Repeating 14.5 s is a tie and reports no new time. The last run's 9.0 s beats 9.25 s, but its
  // 2 stars leave the earlier 3 standing.
  const Run runs[] = {{20.0f, 1, true, true, 20.0f, 1},   {25.0f, 1, false, false, 20.0f, 1},
                      {14.5f, 2, true, true, 14.5f, 2},   {30.0f, 1, false, false, 14.5f, 2},
                      {14.5f, 2, false, false, 14.5f, 2}, {9.25f, 3, true, true, 9.25f, 3},
                      {9.0f, 2, true, false, 9.0f, 3}};
  for (const Run& run : runs) {
    SCOPED_TRACE(run.seconds);
    const LevelRecords::Improvement better = LevelRecords::record(4, run.seconds, run.stars);
    EXPECT_EQ(better.time, run.newTime);
    EXPECT_EQ(better.stars, run.moreStars);
    EXPECT_FLOAT_EQ(*LevelRecords::bestTime(4), run.bestTime);
    EXPECT_EQ(LevelRecords::bestStars(4), run.bestStars);
  }
  // The time is stored in whole milliseconds, so 9.0 s reads back as 9000.
  EXPECT_EQ(prefs().getInt("BestTime4"), 9000);
  EXPECT_EQ(prefs().getInt("BestStars4"), 3);
  EXPECT_FALSE(LevelRecords::bestTime(5)) << "other levels keep their own records";
}

TEST_F(LevelRecordsTest, TheTotalAddsEveryLevelsBestStars) {
  LevelRecords::record(0, 10.0f, 3);
  LevelRecords::record(2, 10.0f, 1);
  LevelRecords::record(9, 10.0f, 2);
  // The argument is a level count: 10 covers levels 0 to 9 (3 + 1 + 2), while 3 stops after level
  // 2 (3 + 1).
  EXPECT_EQ(LevelRecords::totalStars(10), 6);
  EXPECT_EQ(LevelRecords::totalStars(3), 4);
}

}  // namespace
