/*
 * Moves preference values between memory and the prefs table over one SQLite connection. Reading
 * collects the whole table before handing it over, while writing runs each change through one of
 * two statements prepared once in attach() and reused until the destructor. commit() wraps several
 * changes in a transaction and relies on apply() to leave its statement reset for the next change.
 */
#include "platform/store/PrefFile.h"

#include <sqlite3.h>

#include "platform/store/StoreLog.h"

namespace engine {
namespace {

int bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
  // Bound straight from the caller's memory; every use resets the statement before returning.
  return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The text is fetched before its size, since that call settles the UTF-8 form the byte count
// refers to; using the count keeps embedded NULs.
std::string columnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  return text ? std::string(reinterpret_cast<const char*>(text),
                            static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

}  // namespace

std::unique_ptr<PrefFile> PrefFile::attach(sqlite3* db, std::string& error) {
  // From here the object owns the connection, so the failure return below closes it; the error
  // text has to be taken before that.
  std::unique_ptr<PrefFile> file(new PrefFile(db));
  const char* sql[] = {
      "INSERT INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
      "text_value = excluded.text_value",
      "DELETE FROM prefs WHERE key = ?1",
  };
  sqlite3_stmt** slots[] = {&file->upsert_, &file->remove_};
  for (int i = 0; i < 2; ++i) {
    const int rc = sqlite3_prepare_v3(db, sql[i], -1, SQLITE_PREPARE_PERSISTENT, slots[i], nullptr);
    if (rc != SQLITE_OK) {
      error = store_log::describe(db, rc);
      return nullptr;
    }
  }
  return file;
}

int PrefFile::readRows(sqlite3* db, PrefValues& values, std::string& error) {
  sqlite3_stmt* query = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT key, kind, int_value, text_value FROM prefs", -1, &query, nullptr);
  PrefValues read;
  // rc drives the loop: a failed prepare skips it, and a step ending in anything but a row leaves
  // its code for the check below.
  while (rc == SQLITE_OK && (rc = sqlite3_step(query)) == SQLITE_ROW) {
    PrefValue value;
    value.kind = sqlite3_column_int(query, 1);
    // The type check keeps NULL as an absent value, where a plain read would give 0.
    if (sqlite3_column_type(query, 2) == SQLITE_INTEGER) value.integer = sqlite3_column_int64(query, 2);
    if (sqlite3_column_type(query, 3) == SQLITE_TEXT) value.text = columnText(query, 3);
    read.insert_or_assign(columnText(query, 0), std::move(value));
    rc = SQLITE_OK;
  }
  sqlite3_finalize(query);
  if (rc != SQLITE_DONE) {
    error = store_log::describe(db, rc);
    return rc;
  }
  // Replaced only after the last row, so a failed read leaves the caller's values untouched.
  values = std::move(read);
  return SQLITE_OK;
}

PrefFile::~PrefFile() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  sqlite3_close_v2(db_);
}

int PrefFile::apply(const std::string& key, const std::optional<PrefValue>& change) {
  sqlite3_stmt* stmt = change ? upsert_ : remove_;
  int rc = bindText(stmt, 1, key);
  if (change) {
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, change->kind);
    if (rc == SQLITE_OK) {
      // An absent value binds NULL, so a key going from integer 5 to text loses the 5.
      rc = change->integer ? sqlite3_bind_int64(stmt, 3, *change->integer) : sqlite3_bind_null(stmt, 3);
    }
    if (rc == SQLITE_OK) rc = change->text ? bindText(stmt, 4, *change->text) : sqlite3_bind_null(stmt, 4);
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  // Reset ends the statement, and clearing drops its pointers into the caller's strings; rc keeps
  // the step's result.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool PrefFile::commit(const PrefChanges& changes, std::chrono::milliseconds wait, std::string& error) {
  if (wait != wait_) {
    wait_ = wait;
    sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
  }
  // One change is its own transaction; several share one, so they land together.
  const bool together = changes.size() > 1;
  // IMMEDIATE takes the write lock up front, so waiting for another writer happens before the
  // first change.
  int rc = together ? sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) : SQLITE_OK;
  for (auto change = changes.begin(); rc == SQLITE_OK && change != changes.end(); ++change) {
    rc = apply(change->first, change->second);
  }
  if (rc == SQLITE_OK && together) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return true;
  // Read before the rollback, which would overwrite the connection's error code.
  error = store_log::describe(db_, sqlite3_extended_errcode(db_));
  // A failed COMMIT can leave the transaction open, while some errors already ended it; autocommit
  // being off tells that one remains.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace engine
