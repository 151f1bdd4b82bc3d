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
using test::WriteLock;
using testing_support::TempFolder;
using test::withSuffix;
using test::writeFullStore;

// The save folder is part of the case: tests that write raw bytes create it themselves before any
// store is opened there.
class PrefStoreFileTest : public test::StoreFolderTest {
 protected:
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
    // The number must replace the text under the same key, so that after reopening getString finds
    // no text and gives its default.
    store->setInt("swapped", 9);
  }
  auto store = PrefStore::openFile(file_);
  EXPECT_EQ(store->getInt("laps"), 12);
  EXPECT_EQ(store->getString("driver"), "Ada");
  EXPECT_EQ(store->getInt("swapped"), 9);
  EXPECT_EQ(store->getString("swapped", "none"), "none");
  // WAL mode is recorded in the file itself, which is why a separate connection can see it.
  EXPECT_EQ(rawQuery(file_, "PRAGMA journal_mode"), "wal");
  EXPECT_TRUE(log.errors().empty());
}

TEST_F(PrefStoreFileTest, DeleteAllSurvivesReopen) {
  // The temporary store lives until the end of the statement, so each of these lines opens,
  // changes and closes the file.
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
  // The suffix goes after the new name, giving prefs.sqlite.damaged-1-wal, which is where SQLite
  // looks for the log of the moved file.
  EXPECT_EQ(TempFolder::readBytes(withSuffix(moved, "-wal")), "old wal");
  EXPECT_EQ(TempFolder::readBytes(withSuffix(moved, "-shm")), "old shm");
  // Compares contents instead of existence, since the new store uses WAL mode and can have a file
  // of its own at this name.
  EXPECT_NE(TempFolder::readBytes(withSuffix(file_, "-wal")), "old wal");
  store->setInt("fresh", 1);
  EXPECT_EQ(store->getInt("fresh"), 1);
}

TEST_F(PrefStoreFileTest, SecondBadFileDoesNotOverwriteTheFirst) {
  fs::create_directories(file_.parent_path());
  testing_support::LogCapture log;
  TempFolder::writeBytes(file_, "first bad file");
  PrefStore::openFile(file_);
  // Clears away the healthy replacement made by the first opening; that store was closed at the
  // end of its statement.
  fs::remove(file_);
  TempFolder::writeBytes(file_, "second bad file");
  PrefStore::openFile(file_);
  EXPECT_EQ(TempFolder::readBytes(withSuffix(file_, ".damaged-1")), "first bad file");
  // Number 1 is taken, so the second file gets 2 and the first one's bytes stay as they were.
  EXPECT_EQ(TempFolder::readBytes(withSuffix(file_, ".damaged-2")), "second bad file");
  ASSERT_EQ(log.errors().size(), 2u);
  EXPECT_NE(log.errors()[1].find(".damaged-2"), std::string::npos) << log.errors()[1];
}

// When no file can be used the game still runs, on an in-memory store, and nothing is moved.
TEST_F(PrefStoreFileTest, UnusablePathFallsBackToMemory) {
  // prepare sets up the obstacle in a new empty folder and returns the path to open.
  struct Case {
    const char* name;
    std::function<fs::path(const fs::path&)> prepare;  // returns the store path to open
  };
  const Case cases[] = {
      {"folder is a file",
       [](const fs::path& dir) {
         // A plain file stands where the store's folder should be, so that folder can't be
         // created.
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
    // An empty path gives no text to search for; find would match it in any message.
    if (!path.empty()) {
      EXPECT_NE(log.errors().at(0).find(path.string()), std::string::npos) << log.errors()[0];
    }
    // An empty path is how a store in memory shows itself.
    EXPECT_TRUE(store->path().empty());
    store->setInt("laps", 2);
    EXPECT_EQ(store->getInt("laps"), 2);
    // The failure is told once, on opening; writes to the store in memory add no more lines.
    EXPECT_EQ(log.errors().size(), 1u);
    if (!path.empty()) {
      EXPECT_FALSE(fs::exists(withSuffix(path, ".damaged-1")));
    }
  }
}

// Another program holding the file is a passing problem, not damage: the file stays put, its
// progress shows, and the writes of the run reach it once the program lets go.
TEST_F(PrefStoreFileTest, AFileLockedByAnotherProgramShowsItsProgressAndTakesTheWritesLater) {
  PrefStore::openFile(file_)->setInt("laps", 7);
  sqlite3* other = rawOpen(file_);
  // Both statements are needed: in WAL mode BEGIN EXCLUSIVE alone still lets others read, while
  // the exclusive locking mode shuts readers out as well.
  rawQuery(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");

  testing_support::LogCapture log;
  auto store = PrefStore::openFile(file_);
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(store->persistence(), PrefStore::Persistence::Deferred);
  EXPECT_EQ(store->path(), file_);
  EXPECT_EQ(store->getInt("laps"), 7);
  EXPECT_FALSE(fs::exists(withSuffix(file_, ".damaged-1")));
  // False means not saved yet, not refused: the next line already reads the new value.
  EXPECT_FALSE(store->setInt("laps", 8));
  EXPECT_EQ(store->getInt("laps"), 8);

  rawQuery(other, "ROLLBACK");
  // Closing matters too, because in exclusive locking mode a connection keeps its lock after the
  // transaction has ended.
  sqlite3_close(other);
  EXPECT_TRUE(store->retrySaving());
  EXPECT_EQ(store->persistence(), PrefStore::Persistence::Saving);
  EXPECT_FALSE(store->hasUnsavedChanges());
  // Read through a separate connection, so the 8 comes from the file and not from the store's
  // memory.
  EXPECT_EQ(rawQuery(file_, "SELECT int_value FROM prefs WHERE key = 'laps'"), "8");
  EXPECT_EQ(log.errors().size(), 2u);
}

TEST_F(PrefStoreFileTest, AFailedWriteStandsForTheRunAndIsSavedByTheNextTry) {
  auto store = PrefStore::openFile(file_);
  store->setInt("laps", 1);
  WriteLock other(file_);

  testing_support::LogCapture log;
  // A failed write returns false and logs one line with the key and the file, but the value counts
  // for the rest of the run.
  EXPECT_FALSE(store->setInt("laps", 2));
  EXPECT_FALSE(store->setString("name", "x"));
  ASSERT_EQ(log.errors().size(), 2u);
  EXPECT_NE(log.errors()[0].find("laps"), std::string::npos) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find(file_.string()), std::string::npos) << log.errors()[0];
  EXPECT_EQ(store->getInt("laps"), 2);
  EXPECT_EQ(store->getString("name"), "x");
  EXPECT_TRUE(store->hasUnsavedChanges());
  EXPECT_FALSE(store->retrySaving());
  // WAL lets readers go on beside a writer, so the file can be read under the lock; it still holds
  // the old 1.
  EXPECT_EQ(rawQuery(file_, "SELECT int_value FROM prefs WHERE key = 'laps'"), "1");

  other.release();
  EXPECT_TRUE(store->retrySaving());
  EXPECT_FALSE(store->hasUnsavedChanges());
  EXPECT_EQ(log.count("PrefStore: saved the changes kept for this run in '" + file_.string() + "'"), 1);
  EXPECT_TRUE(store->setInt("laps", 3));
  store.reset();
  auto reopened = PrefStore::openFile(file_);
  EXPECT_EQ(reopened->getInt("laps"), 3);
  EXPECT_EQ(reopened->getString("name"), "x");
  // The same two lines as before: neither the failed retry nor the later saving added an error.
  EXPECT_EQ(log.errors().size(), 2u);
}

// Values that belong together reach the file together or not at all.
TEST_F(PrefStoreFileTest, SetIntsKeepsAllOrNone) {
  auto store = PrefStore::openFile(file_);
  store->setInt("time", 20);
  store->setInt("stars", 2);
  const std::pair<std::string_view, int> best[] = {{"time", 40}, {"stars", 3}};
  WriteLock other(file_);
  testing_support::LogCapture log;
  // The pair fails as one write with a single error line, yet both new values are readable at
  // once.
  EXPECT_FALSE(store->setInts(best));
  EXPECT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(store->getInt("time"), 40);
  EXPECT_EQ(store->getInt("stars"), 3);
  // Stars 2, then time 20: both old values, so no half of the pair slipped through.
  EXPECT_EQ(rawQuery(file_, "SELECT group_concat(int_value) FROM prefs WHERE key IN ('time', 'stars')"), "2,20");
  other.release();

  // There is no retrySaving here: the pair kept in memory must reach the file through this later
  // write or the close that follows.
  EXPECT_TRUE(store->setInt("laps", 1));
  store.reset();
  auto reopened = PrefStore::openFile(file_);
  EXPECT_EQ(reopened->getInt("time"), 40);
  EXPECT_EQ(reopened->getInt("stars"), 3);
  EXPECT_EQ(log.errors().size(), 1u);
}

// A store closing with changes still kept tries once more; what it can't save is said.
TEST_F(PrefStoreFileTest, ClosingSavesWhatIsKeptOrSaysItCouldNot) {
  testing_support::LogCapture log;
  {
    auto store = PrefStore::openFile(file_);
    WriteLock other(file_);
    store->setInt("coins", 1000);
    // The lock goes before the store does, so the try made on closing can succeed.
    other.release();
  }
  EXPECT_EQ(PrefStore::openFile(file_)->getInt("coins"), 1000);
  EXPECT_EQ(log.errors().size(), 1u);

  auto store = PrefStore::openFile(file_);
  WriteLock other(file_);
  store->setInt("coins", 2000);
  // This time the lock is still held, so the last try fails. The lines are then one for the 1000,
  // one for the 2000 and one for the closing.
  store.reset();
  ASSERT_EQ(log.errors().size(), 3u);
  // rfind from position 0 tests how the line starts. One key is waiting, so the count is 1.
  EXPECT_EQ(log.errors()[2].rfind("PrefStore: 1 changes of this run could not be saved in '" + file_.string() + "'", 0), 0u)
      << log.errors()[2];
}

// Opens `file` as a user who may not write it (dropping root for the child), reports what it saw.
std::string openAsReader(const fs::path& file) {
  // The child process opens the store and sends its findings as text through the pipe, because
  // dropping root can't be undone in the test's own process. The text lists coins, errors, set or
  // not set, then coins and errors again.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    std::string report;
    // Root ignores the file's permission bits, so it would not meet the read-only case at all.
    if (geteuid() == 0) {
      // The group goes first: once the user is no longer root, the group can't be changed.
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
    // Ends the child at once, without running the test program's exit handlers or flushing output
    // buffers copied from the parent.
    _exit(0);
  }
  // The parent must close its own writing end, or read would wait forever instead of reporting the
  // end of the data.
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
  // Opens the folders to other users, so the child can reach the file and could even rename it.
  // The file's own bits are then what stops the writing, and the missing .damaged-1 shows a
  // choice, not a lack of rights.
  for (const fs::path& folder : {folder_.path(), file_.parent_path()}) {
    fs::permissions(folder, fs::perms::all);
  }
  fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  const std::string report = openAsReader(file_);
  EXPECT_EQ(report.rfind("coins 12345; errors 1 [", 0), 0u) << report;
  EXPECT_NE(report.find("changes will not be kept"), std::string::npos) << report;
  // The write counts as set, since the store in memory took it, and it brings no second error
  // line.
  EXPECT_NE(report.find("; set; now 1; errors 1"), std::string::npos) << report;
  EXPECT_EQ(TempFolder::readBytes(file_), before);
  EXPECT_FALSE(fs::exists(withSuffix(file_, ".damaged-1")));
}

// The browser build copies the file to lasting storage from here: each call must find the write
// in the file already, and a failed write or a store in memory must not call.
TEST_F(PrefStoreFileTest, CommitListenerHearsEachCommittedWrite) {
  auto store = PrefStore::openFile(file_);
  std::vector<std::string> seen;
  // Counts the rows through another connection at the moment of the call, so a call made before
  // the commit would show the old number.
  PrefStore::setCommitListener([&] { seen.push_back(rawQuery(file_, "SELECT count(*) FROM prefs")); });
  store->setInt("laps", 1);
  store->setString("driver", "Ada");
  const std::string_view keep[] = {"laps"};
  store->deleteAllExcept(keep);
  store->deleteAll();
  // One row after laps, two after driver, one when just laps is kept, none after deleteAll.
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "1", "0"}));

  testing_support::LogCapture log;
  {
    WriteLock other(file_);
    EXPECT_FALSE(store->setInt("laps", 2));
  }
  // The failed write made no call, so the count is still four.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_TRUE(store->retrySaving());
  EXPECT_EQ(seen.size(), 5u) << "the retry's commit is heard";
  PrefStore::inMemory()->setInt("laps", 3);
  EXPECT_EQ(seen.size(), 5u);
  // The listener holds references to seen and to this fixture and is not tied to one store, so it
  // must be removed before they go.
  PrefStore::setCommitListener(nullptr);
}

}  // namespace
}  // namespace engine
