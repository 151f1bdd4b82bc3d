#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/store/PrefStore.h"
#include "support/SqliteWriteLock.h"
#include "support/StoreWithoutWaits.h"
#include "support/TempFolder.h"

// Bare SQLite access for tests that look at or tamper with a store file from outside.
namespace engine::test {

namespace fs = std::filesystem;
using WriteLock = testing_support::SqliteWriteLock;

// Runs `sql` on a raw connection; returns the first column of the last row as text.
inline std::string rawQuery(sqlite3* db, const char* sql) {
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

inline sqlite3* rawOpen(const fs::path& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) ADD_FAILURE() << "raw open failed";
  return db;
}

inline std::string rawQuery(const fs::path& path, const char* sql) {
  sqlite3* db = rawOpen(path);
  std::string result = rawQuery(db, sql);
  sqlite3_close(db);
  return result;
}

inline fs::path withSuffix(const fs::path& path, const char* suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// A test with a fresh folder for its store files, whose stores never wait for a lock.
class StoreFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.path().empty());
    testing_support::openStoresWithoutWaiting();
  }

  testing_support::TempFolder folder_;
};

// Writes a store with enough rows to span several pages, then closes it.
inline void writeFullStore(const fs::path& file) {
  auto store = PrefStore::openFile(file);
  for (int i = 0; i < 300; ++i) store->setString("track." + std::to_string(i), std::string(200, 'r'));
  store->setInt("unlocked", 1);
}

}  // namespace engine::test
