// Which store the running game sees, and that it is closed when the run ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "platform/core/RunStatic.h"
#include "platform/store/PrefStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PrefStoreActiveTest : public testing::Test {
 protected:
  void TearDown() override { RunStatics::resetAll(); }
};

TEST_F(PrefStoreActiveTest, WithoutInstallIsOneQuietMemoryStore) {
  testing_support::LogCapture log;
  PrefStore& first = PrefStore::active();
  first.setInt("laps", 3);
  EXPECT_EQ(&PrefStore::active(), &first);
  EXPECT_EQ(PrefStore::active().getInt("laps"), 3);
  EXPECT_TRUE(first.path().empty());
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(PrefStoreActiveTest, InstalledStoreIsClosedWhenTheRunEnds) {
  testing_support::TempFolder folder;
  const fs::path file = folder.path() / "prefs.sqlite";
  PrefStore::install(PrefStore::openFile(file));
  EXPECT_EQ(PrefStore::active().path(), file);
  PrefStore::active().setInt("laps", 4);

  RunStatics::resetAll();
  // Closing the last connection folds the WAL back into the file and removes it.
  fs::path wal = file;
  wal += "-wal";
  EXPECT_FALSE(fs::exists(wal));
  EXPECT_TRUE(PrefStore::active().path().empty());
  EXPECT_FALSE(PrefStore::active().hasKey("laps"));
  EXPECT_EQ(PrefStore::openFile(file)->getInt("laps"), 4);
}

TEST_F(PrefStoreActiveTest, InstallReplacesTheEarlierStore) {
  PrefStore::active().setInt("laps", 1);
  PrefStore::install(PrefStore::inMemory());
  EXPECT_FALSE(PrefStore::active().hasKey("laps"));
  PrefStore::install(nullptr);
  PrefStore::active().setInt("laps", 2);
  EXPECT_EQ(PrefStore::active().getInt("laps"), 2);
}

}  // namespace
}  // namespace engine
