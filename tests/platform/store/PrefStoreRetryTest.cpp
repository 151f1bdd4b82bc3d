// The frame loop's retries: about once a second of real time, only while something waits.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogCapture.h"
#include "RawSqlite.h"
#include "support/TempFolder.h"
#include "platform/core/RunStatic.h"
#include "platform/store/PrefStore.h"
#include "platform/store/PrefStoreRetry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::rawQuery;
using test::WriteLock;

class PrefStoreRetryTest : public test::StoreFolderTest {
 protected:
  void SetUp() override {
    StoreFolderTest::SetUp();
    PrefStore::install(PrefStore::openFile(file_));
  }
  void TearDown() override { RunStatics::resetAll(); }

  // Runs `frames` frames of `seconds` each through the module.
  void run(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) retry_.frameStarting(seconds);
  }
  std::string stored(const char* key) {
    return rawQuery(file_, ("SELECT int_value FROM prefs WHERE key = '" + std::string(key) + "'").c_str());
  }

  fs::path file_ = folder_.path() / "prefs.sqlite";
  PrefStoreRetry retry_;
};

// A level's reward and unlock, written while another program holds the file for ten seconds.
TEST_F(PrefStoreRetryTest, WritesKeptThroughATenSecondLockReachTheFileWithinASecondOfItsEnd) {
  PrefStore& store = PrefStore::active();
  testing_support::LogCapture log;
  {
    WriteLock other(file_);
    EXPECT_FALSE(store.setInt("TotalCoins", 1000));
    EXPECT_FALSE(store.setInt("UnlockedLevelsCount", 1));
    run(600, 1.0 / 60);  // ten seconds of frames; each try fails at once
    EXPECT_TRUE(store.waitingToSave());
    EXPECT_EQ(stored("TotalCoins"), "");
  }
  run(59, 1.0 / 60);
  EXPECT_TRUE(store.waitingToSave()) << "a try every second, not every frame";
  run(2, 1.0 / 60);
  EXPECT_FALSE(store.waitingToSave());
  EXPECT_EQ(stored("TotalCoins"), "1000");
  EXPECT_EQ(stored("UnlockedLevelsCount"), "1");
  EXPECT_EQ(log.errors().size(), 2u) << "the tries themselves are quiet";
}

TEST_F(PrefStoreRetryTest, TheSecondCountsOnlyWhileSomethingWaits) {
  run(120, 1.0 / 60);
  PrefStore& store = PrefStore::active();
  WriteLock other(file_);
  store.setInt("laps", 1);
  other.release();
  run(1, 0.5);
  EXPECT_TRUE(store.waitingToSave()) << "the quiet seconds before the failure don't count";
  run(1, 0.5);
  EXPECT_FALSE(store.waitingToSave());
}

}  // namespace
}  // namespace engine
