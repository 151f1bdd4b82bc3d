// A full disk, at start or during the run, costs no progress: it shows, and it is saved later.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FullDiskVfs.h"
#include "support/LogCapture.h"
#include "RawSqlite.h"
#include "platform/store/PrefStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::rawQuery;
using Persistence = PrefStore::Persistence;

class PrefStoreFullDiskTest : public test::StoreFolderTest {
 protected:
  std::string storedCoins() { return rawQuery(file_, "SELECT int_value FROM prefs WHERE key = 'TotalCoins'"); }

  // Built from the base class's folder_, which exists before this member does, so each test gets
  // its own path in its own folder.
  fs::path file_ = folder_.path() / "prefs.sqlite";
  testing_support::FullDiskVfs disk_;
};

TEST_F(PrefStoreFullDiskTest, AFullDiskAtStartShowsTheProgressAndSavesWhenSpaceReturns) {
  // The temporary store is closed at the end of this statement, so the file already holds 12345
  // and has no owner when the disk fills and the store is opened again.
  PrefStore::openFile(file_)->setInt("TotalCoins", 12345);
  disk_.setFull(true);
  testing_support::LogCapture log;
  auto store = PrefStore::openFile(file_);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("showing its progress, and saving changes once it can be written"), std::string::npos)
      << log.errors()[0];
  EXPECT_EQ(store->persistence(), Persistence::Deferred);
  EXPECT_EQ(store->getInt("TotalCoins"), 12345);
  // False means the value did not reach the file, not that it was dropped: the next read already
  // gives 13345.
  EXPECT_FALSE(store->setInt("TotalCoins", 13345));
  EXPECT_EQ(store->getInt("TotalCoins"), 13345);
  EXPECT_FALSE(store->retrySaving());
  // A file that can't be written for lack of space must not be taken for a damaged one and moved
  // aside.
  EXPECT_FALSE(fs::exists(test::withSuffix(file_, ".damaged-1")));

  disk_.setFull(false);
  EXPECT_TRUE(store->retrySaving());
  EXPECT_EQ(store->persistence(), Persistence::Saving);
  // Read over a separate connection while the store is still open, so the value comes from the
  // file and not from the store's memory.
  EXPECT_EQ(storedCoins(), "13345");
  // The open accounts for one error, so the refused write and both retries together add just one
  // more.
  EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(PrefStoreFullDiskTest, ADiskThatFillsDuringTheRunKeepsTheWritesUntilItEmpties) {
  auto store = PrefStore::openFile(file_);
  store->setInt("TotalCoins", 500);
  disk_.setFull(true);
  testing_support::LogCapture log;
  EXPECT_FALSE(store->setString("SceneToLoad", "LevelSelection"));
  EXPECT_FALSE(store->setInt("TotalCoins", 1500));
  EXPECT_EQ(store->getString("SceneToLoad"), "LevelSelection");
  EXPECT_EQ(store->getInt("TotalCoins"), 1500);
  // One error for each refused write, in the order of the calls, which is why the first names
  // 'SceneToLoad'.
  EXPECT_EQ(log.errors().size(), 2u);
  EXPECT_NE(log.errors()[0].find("could not save 'SceneToLoad'"), std::string::npos) << log.errors()[0];

  disk_.setFull(false);
  EXPECT_TRUE(store->retrySaving());
  EXPECT_EQ(storedCoins(), "1500");
  EXPECT_EQ(rawQuery(file_, "PRAGMA integrity_check"), "ok");
}

}  // namespace
}  // namespace engine
