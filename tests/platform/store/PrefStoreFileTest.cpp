// The file store on disk: reopening, recovering from bad files, and failing without losing data.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "LogCapture.h"
#include "TempFolder.h"
#include "platform/store/PrefStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// Runs `sql` on a raw connection; returns the first column of the last row as text.
std::string rawQuery(sqlite3* db, const char* sql) {
  std::string result;
  sqlite3_stmt* stmt = nullptr;
  const char* rest = sql;
  while (rest && *rest) {
    if (sqlite3_prepare_v2(db, rest, -1, &stmt, &rest) != SQLITE_OK) {
      ADD_FAILURE() << "raw sql failed: " << sqlite3_errmsg(db);
      return result;
    }
    if (!stmt) break;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      result = text ? reinterpret_cast<const char*>(text) : "";
    }
    if (rc != SQLITE_DONE) ADD_FAILURE() << "raw sql failed: " << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
  }
  return result;
}

sqlite3* rawOpen(const fs::path& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) ADD_FAILURE() << "raw open failed";
  return db;
}

std::string rawQuery(const fs::path& path, const char* sql) {
  sqlite3* db = rawOpen(path);
  std::string result = rawQuery(db, sql);
  sqlite3_close(db);
  return result;
}

fs::path withSuffix(const fs::path& path, const char* suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// Writes a store with enough rows to span several pages, then closes it.
void writeFullStore(const fs::path& file) {
  auto store = PrefStore::openFile(file);
  for (int i = 0; i < 300; ++i) store->setString("track." + std::to_string(i), std::string(200, 'r'));
  store->setInt("unlocked", 1);
}

class PrefStoreFileTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

  TempFolder folder_;
  fs::path file_ = folder_.path() / "save" / "prefs.sqlite";
};

TEST_F(PrefStoreFileTest, ValuesSurviveReopen) {
  test::LogCapture log;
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

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
};

class PrefStoreDamageTest : public PrefStoreFileTest,
                            public testing::WithParamInterface<DamageCase> {};

void resizeTo(const fs::path& file, uintmax_t size) {
  std::error_code ec;
  fs::resize_file(file, size, ec);
  ASSERT_FALSE(ec) << ec.message();
}

const DamageCase kDamageCases[] = {
    {"Garbage",
     [](const fs::path& file) {
       std::string bytes;
       for (int i = 0; i < 10000; ++i) bytes += static_cast<char>((i * 7919) % 251);
       TempFolder::writeBytes(file, bytes);
     }},
    {"ShortText", [](const fs::path& file) { TempFolder::writeBytes(file, "hi"); }},
    {"TruncatedToHalf",
     [](const fs::path& file) {
       writeFullStore(file);
       resizeTo(file, fs::file_size(file) / 2);
     }},
    {"TruncatedTo100Bytes",
     [](const fs::path& file) {
       writeFullStore(file);
       resizeTo(file, 100);
     }},
    {"PagesOverwritten",
     [](const fs::path& file) {
       writeFullStore(file);
       std::string bytes = TempFolder::readBytes(file);
       ASSERT_GT(bytes.size(), 3 * 4096u);
       for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
       TempFolder::writeBytes(file, bytes);
     }},
    {"ForeignSchema",
     [](const fs::path& file) {
       rawQuery(file, "CREATE TABLE scores(name TEXT, points REAL); INSERT INTO scores VALUES('x', 1.5);");
     }},
    {"OurFileFromNewerVersion",
     [](const fs::path& file) {
       writeFullStore(file);
       rawQuery(file, "PRAGMA user_version = 99");
     }},
    {"OurIdsWithoutTheTable",
     [](const fs::path& file) {
       writeFullStore(file);
       rawQuery(file, "DROP TABLE prefs; CREATE TABLE other(x);");
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, PrefStoreDamageTest, testing::ValuesIn(kDamageCases),
                         [](const testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_P(PrefStoreDamageTest, BadFileIsMovedAsideAndReplacedByEmptyStore) {
  fs::create_directories(file_.parent_path());
  GetParam().damage(file_);
  if (HasFatalFailure()) return;
  const std::string original = TempFolder::readBytes(file_);
  ASSERT_FALSE(original.empty());
  const fs::path moved = withSuffix(file_, ".damaged-1");

  test::LogCapture log;
  auto store = PrefStore::openFile(file_);

  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_EQ(log.errors()[0].find('\n'), std::string::npos) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find(file_.string() + "'"), std::string::npos) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find(moved.string()), std::string::npos) << log.errors()[0];
  EXPECT_EQ(TempFolder::readBytes(moved), original);
  EXPECT_EQ(store->path(), file_);
  EXPECT_FALSE(store->hasKey("unlocked"));
  store->setInt("fresh", 5);
  store.reset();
  EXPECT_EQ(PrefStore::openFile(file_)->getInt("fresh"), 5);
  EXPECT_EQ(log.errors().size(), 1u);
}

// A stale -wal left at the old name would be replayed into the new store, so it must move too.
TEST_F(PrefStoreFileTest, CompanionFilesMoveWithTheBadFile) {
  fs::create_directories(file_.parent_path());
  TempFolder::writeBytes(file_, std::string(5000, 'g'));
  TempFolder::writeBytes(withSuffix(file_, "-wal"), "old wal");
  TempFolder::writeBytes(withSuffix(file_, "-shm"), "old shm");
  test::LogCapture log;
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
  test::LogCapture log;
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
    test::LogCapture log;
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

  test::LogCapture log;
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

  test::LogCapture log;
  store->setInt("laps", 2);
  ASSERT_EQ(log.errors().size(), 1u);
  EXPECT_NE(log.errors()[0].find("laps"), std::string::npos) << log.errors()[0];
  EXPECT_NE(log.errors()[0].find(file_.string()), std::string::npos) << log.errors()[0];

  rawQuery(other, "ROLLBACK");
  sqlite3_close(other);
  EXPECT_EQ(store->getInt("laps"), 1);
  store->setInt("laps", 3);
  store.reset();
  EXPECT_EQ(PrefStore::openFile(file_)->getInt("laps"), 3);
  EXPECT_EQ(log.errors().size(), 1u);
}

}  // namespace
}  // namespace engine
