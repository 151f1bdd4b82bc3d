#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/store/PrefValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// A connection to a store file already checked healthy and open for writing: commits changes.
/// File layout, schema version 1 (PRAGMA user_version = 1, application_id = "CrbS"):
///   prefs(key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER, text_value TEXT) WITHOUT ROWID
/// kind 0 keeps the value in int_value, kind 1 in text_value; the other column is NULL.
class PrefFile {
 public:
  /// Takes over `db`; returns null (closing it) with `error` set if the statements can't be prepared,
  /// which means the file has our ids but not our table.
  static std::unique_ptr<PrefFile> attach(sqlite3* db, std::string& error);
  /// Reads every row of the store on `db` into `values`; returns the sqlite code, with `error`
  /// set when it isn't SQLITE_OK.
  static int readRows(sqlite3* db, PrefValues& values, std::string& error);

  PrefFile(const PrefFile&) = delete;
  PrefFile& operator=(const PrefFile&) = delete;
  /// Closes the connection, folding the write-ahead log back into the file.
  ~PrefFile();

  /// Reads every row into `values`; false with `error` set if it can't.
  bool load(PrefValues& values, std::string& error) const { return readRows(db_, values, error) == 0; }
  /// Writes every change in one commit, waiting up to `wait` for another process's lock. Returns
  /// false with `error` set, and the file as it was, when the commit fails.
  bool commit(const PrefChanges& changes, std::chrono::milliseconds wait, std::string& error);

 private:
  explicit PrefFile(sqlite3* db) : db_(db) {}
  // Writes one change inside the open transaction; returns the sqlite code.
  int apply(const std::string& key, const std::optional<PrefValue>& change);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  std::chrono::milliseconds wait_{-1};  // the busy timeout set on db_; none yet
};

}  // namespace engine
