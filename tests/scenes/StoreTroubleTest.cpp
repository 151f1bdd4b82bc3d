// The game on a store file that can't take its writes for a while: nothing it decides waits for
// the file, and nothing it earned is lost once the file can be written again.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "platform/store/PrefStore.h"
#include "platform/store/PrefStoreRetry.h"
#include "support/FullDiskVfs.h"
#include "support/SqliteWriteLock.h"
#include "support/StoreWithoutWaits.h"
#include "support/TempFolder.h"
#include "support/game/GameFixture.h"

namespace {

using Ravelin::PrefsConstants;

class StoreTroubleTest : public testing_support::GameFixture {
 protected:
  StoreTroubleTest() {
    testing_support::openStoresWithoutWaiting();
    engine::PrefStore::install(engine::PrefStore::openFile(file_));
    engine().addModule(std::make_unique<engine::PrefStoreRetry>());
  }
  // The store's connection uses the disk below; it goes first.
  void TearDown() override { engine::PrefStore::install(nullptr); }

  // Returns the int the file holds under `key`, as another program reads it; -1 when absent.
  int inFile(const char* key) {
    return engine::PrefStore::openReadOnly(file_)->getInt(key, -1);
  }

  testing_support::FullDiskVfs disk_;  // opened before the store, so the store writes through it
  testing_support::TempFolder folder_;
  std::filesystem::path file_ = folder_.path() / "prefs.sqlite";
};

TEST_F(StoreTroubleTest, APlayTapOnAFullDiskStillOpensTheLevelSelection) {
  open(PrefsConstants::MAIN_MENU_SCENE_NAME());
  disk_.setFull(true);
  tap("Canvas/MainPanel/PlayButton");
  ASSERT_LE(runUntilScene("LevelSelection", 0.5), 0.5);
  EXPECT_GE(log.countContaining("could not save 'SceneToLoad'"), 1);
  EXPECT_TRUE(prefs().hasUnsavedChanges());
  disk_.setFull(false);
  runSeconds(1.1);
  EXPECT_FALSE(prefs().hasUnsavedChanges());
}

TEST_F(StoreTroubleTest, ALevelsRewardAndUnlockOutlastATenSecondLockOnTheFile) {
  startLevel(0);
  const int coins = prefs().getInt(PrefsConstants::TOTAL_COINS);
  {
    testing_support::SqliteWriteLock other(file_);
    GameController::Instance()->LevelCompleted();
    ASSERT_LT(runUntilScene(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), 3.0), 3.0);
    runSeconds(8.0);
    EXPECT_EQ(prefs().getInt(PrefsConstants::TOTAL_COINS), coins + 1000);
    EXPECT_EQ(prefs().getInt(PrefsConstants::UNLOCKED_LEVELS_COUNT), 1);
    EXPECT_EQ(inFile(PrefsConstants::UNLOCKED_LEVELS_COUNT), -1);
  }
  runSeconds(1.1);
  EXPECT_EQ(inFile(PrefsConstants::TOTAL_COINS), coins + 1000);
  EXPECT_EQ(inFile(PrefsConstants::UNLOCKED_LEVELS_COUNT), 1);
}

}  // namespace
