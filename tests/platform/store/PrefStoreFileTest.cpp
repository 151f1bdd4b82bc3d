// The file store on disk: reopening, moving bad files aside, and failing without losing data.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "support/LogCapture.h"
#include "RawSqlite.h"
#include "support/TempFolder.h"
#include "platform/store/PrefStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::rawOpen;
using test::rawQuery;
using testing_support::TempFolder;
using test::withSuffix;
using test::writeFullStore;

class PrefStoreFileTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

  TempFolder folder_;
  fs::path file_ = folder_.path() / "save" / "prefs.sqlite";
};

TEST_F(PrefStoreFileTest, ValuesSurviveReopen) {
  testing_support::LogCapture log;
  {
    auto store = PrefStore::openFile(file_);
    EXPECT_EQ(store->path(), file_);
    store->setInt("laps", 12);
    store->setString("driver", "Ada");
    store->setString("swapped", "was text");
    store->setInt("swapped", 9);
  }
  auto store = PrefStore::openFile(file_);
  EXPECT_EQ(store->getInt("laps"), 12);
  EXPECT_EQ(store->getString("driver"), "Ada");
  EXPECT_EQ(store->getInt("swapped"), 9);
  EXPECT_EQ(store->getString("swapped", "none"), "none");
  EXPECT_EQ(rawQuery(file_, "PRAGMA journal_mode"), "wal");
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(PrefStoreFileTest, DeleteAllSurvivesReopen) {
  PrefStore::openFile(file_)->setInt("laps", 12);
  PrefStore::openFile(file_)->deleteAll();
  EXPECT_FALSE(PrefStore::openFile(file_)->hasKey("laps"));
}

TEST_F(PrefStoreFileTest, ClosedStorePassesIntegrityCheck) {
  writeFullStore(file_);
  EXPECT_EQ(rawQuery(file_, "PRAGMA integrity_check"), "ok");
}

// A stale -wal left at the old name would be replayed into the new store, so it must move too.
TEST_F(PrefStoreFileTest, CompanionFilesMoveWithTheBadFile) {
  fs::create_directories(file_.parent_path());
  TempFolder::writeBytes(file_, std::string(5000, 'g'));
  TempFolder::writeBytes(withSuffix(file_, "-wal"), "old wal");
  TempFolder::writeBytes(withSuffix(file_, "-shm"), "old shm");
  testing_support::LogCapture log;
  auto store = PrefStore::openFile(file_);
  EXPECT_EQ(log.errors().size(), 1u);
  const fs::path moved = withSuffix(file_, ".damaged-1");
  EXPECT_EQ(TempFolder::readBytes(withSuffix(moved, "-wal")), "old wal");
  EXPECT_EQ(TempFolder::readBytes(withSuffix(moved, "-shm")), "old shm");
  EXPECT_NE(TempFolder::readBytes(withSuffix(file_, "-wal")), "old wal");
  store->setInt("fresh", 1);
  EXPECT_EQ(store->getInt("fresh"), 1);
}

TEST_F(PrefStoreFileTest, SecondBadFileDoesNotOverwriteTheFirst) {
  fs::create_directories(file_.parent_path());
  testing_support::LogCapture log;
  TempFolder::writeBytes(file_, "first bad file");
  PrefStore::openFile(file_);
  fs::remove(file_);
  TempFolder::writeBytes(file_, "second bad file");
  PrefStore::openFile(file_);
  EXPECT_EQ(TempFolder::readBytes(withSuffix(file_, ".damaged-1")), "first bad file");
  EXPECT_EQ(TempFolder::readBytes(withSuffix(file_, ".damaged-2")), "second bad file");
  ASSERT_EQ(log.errors().size(), 2u);
  EXPECT_NE(log.errors()[1].find(".damaged-2"), std::string::npos) << log.errors()[1];
}

// When no file can be used the game still runs, on an in-memory store, and nothing is moved.
TEST_F(PrefStoreFileTest, UnusablePathFallsBackToMemory) {
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path&)> prepare;  // returns the store path to open
  };
  const Case cases[] = {
      {"folder is a file",
       [](const fs::path& dir) {
         TempFolder::writeBytes(dir / "blocker", "not a folder");
         return dir / "blocker" / "prefs.sqlite";
       }},
      {"store path is a folder",
       [](const fs::path& dir) {
         fs::create_directories(dir / "prefs.sqlite" / "inside");
         return dir / "prefs.sqlite";
       }},
      {"empty path", [](const fs::path&) { return fs::path(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const fs::path path = c.prepare(dir.path());
    testing_support::LogCapture log;
    auto store = PrefStore::openFile(path);
    ASSERT_TRUE(store);
    EXPECT_EQ(log.errors().size(), 1u);
    if (!path.empty()) {
      EXPECT_NE(log.errors().at(0).find(path.string()), std::string::npos) << log.errors()[0];
    }
    EXPECT_TRUE(store->path().empty());
    store->setInt("laps", 2);
    EXPECT_EQ(store->getInt("laps"), 2);
    EXPECT_EQ(log.errors().size(), 1u);
    if (!path.empty()) {
      EXPECT_FALSE(fs::exists(withSuffix(path, ".damaged-1")));
    }
  }
}

// Another instance holding the file is a passing problem, not damage: the file must stay put.
TEST_F(PrefStoreFileTest, LockedFileIsLeftInPlace) {
  PrefStore::openFile(file_)->setInt("laps", 7);
  sqlite3* other = rawOpen(file_);
  rawQuery(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");

  testing_support::LogCapture log;
  auto store = PrefStore::openFile(file_);
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_TRUE(store->path().empty());
  EXPECT_FALSE(fs::exists(withSuffix(file_, ".damaged-1")));

  rawQuery(other, "ROLLBACK");
  sqlite3_close(other);
  EXPECT_EQ(PrefStore::openFile(file_)->getInt("laps"), 7);
  EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(PrefStoreFileTest, FailedWriteLogsOnceAndKeepsTheOldValue) {
  auto store = PrefStore::openFile(file_);
  store->setInt("laps", 1);
  sqlite3* other = rawOpen(file_);
  rawQuery(other, "BEGIN IMMEDIATE");

  testing_support::LogCapture log;
  EXPECT_FALSE(store->setInt("laps", 2));
  EXPECT_FALSE(store->setString("name", "x"));
  ASSERT_EQ(log.errors().size(), 2u);
  EXPECT_NE(log.errors()[0].find("laps"), std::string::npos) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find(file_.string()), std::string::npos) << log.errors()[0];

  rawQuery(other, "ROLLBACK");
  sqlite3_close(other);
  EXPECT_EQ(store->getInt("laps"), 1);
  EXPECT_TRUE(store->setInt("laps", 3));
  store.reset();
  EXPECT_EQ(PrefStore::openFile(file_)->getInt("laps"), 3);
  EXPECT_EQ(log.errors().size(), 2u);
}

// Values that belong together are kept together or not at all.
TEST_F(PrefStoreFileTest, SetIntsKeepsAllOrNone) {
  auto store = PrefStore::openFile(file_);
  store->setInt("time", 20);
  store->setInt("stars", 2);
  const std::pair<std::string_view, int> best[] = {{"time", 40}, {"stars", 3}};
  sqlite3* other = rawOpen(file_);
  rawQuery(other, "BEGIN IMMEDIATE");
  testing_support::LogCapture log;
  EXPECT_FALSE(store->setInts(best));
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(store->getInt("time"), 20);
  EXPECT_EQ(store->getInt("stars"), 2);
  rawQuery(other, "ROLLBACK");
  sqlite3_close(other);

  EXPECT_TRUE(store->setInts(best));
  store.reset();
  auto reopened = PrefStore::openFile(file_);
  EXPECT_EQ(reopened->getInt("time"), 40);
  EXPECT_EQ(reopened->getInt("stars"), 3);
  EXPECT_EQ(log.errors().size(), 1u);
}

// Opens `file` as a user who may not write it (dropping root for the child), reports what it saw.
std::string openAsReader(const fs::path& file) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    std::string report;
    if (geteuid() == 0) {
      const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;  // nogroup, nobody
      if (!dropped) report = "could not drop root; ";
    }
    testing_support::LogCapture log;
    auto store = PrefStore::openFile(file);
    report += "coins " + std::to_string(store->getInt("coins")) + "; errors " +
              std::to_string(log.errors().size());
    if (!log.errors().empty()) report += " [" + log.errors()[0] + "]";
    report += store->setInt("coins", 1) ? "; set" : "; not set";
    report += "; now " + std::to_string(store->getInt("coins"));
    report += "; errors " + std::to_string(log.errors().size());
    [[maybe_unused]] ssize_t n = write(pipeEnds[1], report.data(), report.size());
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  close(pipeEnds[0]);
  waitpid(child, nullptr, 0);
  return report;
}

// A store the user can't write is shown, not moved aside; changes last for the run.
TEST_F(PrefStoreFileTest, ReadOnlyFileIsReadIntoMemoryAndLeftAlone) {
  PrefStore::openFile(file_)->setInt("coins", 12345);
  const std::string before = TempFolder::readBytes(file_);
  for (const fs::path& folder : {folder_.path(), file_.parent_path()}) {
    fs::permissions(folder, fs::perms::all);
  }
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const std::string report = openAsReader(file_);
  EXPECT_EQ(report.rfind("coins 12345; errors 1 [", 0), 0u) << report;
  EXPECT_NE(report.find("changes will not be kept"), std::string::npos) << report;
  EXPECT_NE(report.find("; set; now 1; errors 1"), std::string::npos) << report;
  EXPECT_EQ(TempFolder::readBytes(file_), before);
  EXPECT_FALSE(fs::exists(withSuffix(file_, ".damaged-1")));
}

// The browser build copies the file to lasting storage from here: each call must find the write
// in the file already, and a failed write or a store in memory must not call.
TEST_F(PrefStoreFileTest, CommitListenerHearsEachCommittedWrite) {
  auto store = PrefStore::openFile(file_);
  std::vector<std::string> seen;
  PrefStore::setCommitListener([&] { seen.push_back(rawQuery(file_, "SELECT count(*) FROM prefs")); });
  store->setInt("laps", 1);
  store->setString("driver", "Ada");
  const std::string_view keep[] = {"laps"};
  store->deleteAllExcept(keep);
  store->deleteAll();
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "1", "0"}));

  sqlite3* other = rawOpen(file_);
  rawQuery(other, "BEGIN IMMEDIATE");
  testing_support::LogCapture log;
  EXPECT_FALSE(store->setInt("laps", 2));
  rawQuery(other, "ROLLBACK");
  sqlite3_close(other);
  PrefStore::inMemory()->setInt("laps", 3);
  EXPECT_EQ(seen.size(), 4u);
  PrefStore::setCommitListener(nullptr);
}

}  // namespace
}  // namespace engine
