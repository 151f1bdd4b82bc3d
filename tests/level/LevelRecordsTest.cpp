#include <gtest/gtest.h>


#include "level/LevelRecords.h"
#include "support/EngineFixture.h"
#include "support/SqliteWriteLock.h"
#include "support/StoreWithoutWaits.h"
#include "support/TempFolder.h"

namespace {

class LevelRecordsTest : public testing_support::EngineFixture {};

TEST_F(LevelRecordsTest, AFreshLevelHasNoRecord) {
  EXPECT_FALSE(LevelRecords::bestTime(3));
  EXPECT_EQ(LevelRecords::bestStars(3), 0);
  EXPECT_EQ(LevelRecords::totalStars(10), 0);
}

// The best run has the most stars, then the least time; its time, stars and scratches go
// together, and a run that isn't better changes none of them.
TEST_F(LevelRecordsTest, TheBestRunHasTheMostStarsThenTheLeastTime) {
  struct Run {
    const char* what;
    float seconds;
    int stars, scratches;
    bool best;
    float bestTime;
    int bestStars, bestScratches;
  };
  const Run runs[] = {{"the first", 20.0f, 1, 4, true, 20.0f, 1, 4},
                      {"slower, as many stars", 25.0f, 1, 0, false, 20.0f, 1, 4},
                      {"more stars", 14.5f, 2, 1, true, 14.5f, 2, 1},
                      {"faster, fewer stars", 9.0f, 1, 5, false, 14.5f, 2, 1},
                      {"as fast, as many stars", 14.5f, 2, 0, false, 14.5f, 2, 1},
                      {"slower but clean: more stars", 18.25f, 3, 0, true, 18.25f, 3, 0},
                      {"faster, as many stars", 17.0f, 3, 0, true, 17.0f, 3, 0},
                      {"much faster, scratched", 8.0f, 2, 2, false, 17.0f, 3, 0}};
  for (const Run& run : runs) {
    SCOPED_TRACE(run.what);
    EXPECT_EQ(LevelRecords::record(4, run.seconds, run.stars, run.scratches), run.best);
    EXPECT_FLOAT_EQ(*LevelRecords::bestTime(4), run.bestTime);
    EXPECT_EQ(LevelRecords::bestStars(4), run.bestStars);
    EXPECT_EQ(LevelRecords::bestScratches(4), run.bestScratches);
  }
  EXPECT_EQ(prefs().getInt("BestTime4"), 17000);
  EXPECT_EQ(prefs().getInt("BestStars4"), 3);
  EXPECT_EQ(prefs().getInt("BestScratches4"), 0);
  EXPECT_FALSE(LevelRecords::bestTime(5)) << "other levels keep their own records";
}

// A record kept from before scratches counted has a time and stars only; it still ranks.
TEST_F(LevelRecordsTest, AnOlderRecordWithoutScratchesStillRanks) {
  prefs().setInt("BestTime2", 12000);
  prefs().setInt("BestStars2", 2);
  EXPECT_FALSE(LevelRecords::bestScratches(2));
  EXPECT_FALSE(LevelRecords::record(2, 11.0f, 1, 3));
  EXPECT_FALSE(LevelRecords::bestScratches(2));
  EXPECT_TRUE(LevelRecords::record(2, 11.0f, 2, 1));
  EXPECT_EQ(LevelRecords::bestScratches(2), 1);
}

// The store keeps a best it can't save yet for the run and saves it later: it is the best now.
TEST_F(LevelRecordsTest, ABestTheStoreCannotSaveYetIsStillTheBest) {
  testing_support::TempFolder folder;
  const std::filesystem::path file = folder.path() / "prefs.sqlite";
  testing_support::openStoresWithoutWaiting();
  engine::PrefStore::install(engine::PrefStore::openFile(file));
  testing_support::SqliteWriteLock other(file);
  EXPECT_TRUE(LevelRecords::record(1, 12.0f, 2, 0));
  EXPECT_FLOAT_EQ(*LevelRecords::bestTime(1), 12.0f);
  EXPECT_TRUE(prefs().hasUnsavedChanges());
  other.release();
  engine::PrefStore::install(nullptr);
  EXPECT_EQ(engine::PrefStore::openFile(file)->getInt("BestTime1"), 12000) << "saved as the store closed";
}

TEST_F(LevelRecordsTest, TheTotalAddsEveryLevelsBestStars) {
  LevelRecords::record(0, 10.0f, 3, 0);
  LevelRecords::record(2, 10.0f, 1, 5);
  LevelRecords::record(9, 10.0f, 2, 1);
  EXPECT_EQ(LevelRecords::totalStars(10), 6);
  EXPECT_EQ(LevelRecords::totalStars(3), 4);
}

}  // namespace
