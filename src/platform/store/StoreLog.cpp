#include "platform/store/StoreLog.h"

#include <sqlite3.h>

#include "platform/core/Log.h"

namespace engine::store_log {

std::string describe(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  text += " (sqlite code " + std::to_string(rc) + ")";
  return text;
}

// SQLite's reports and keys may span several lines; a log line must not.
void error(std::string line) {
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  Log::error(line);
}

}  // namespace engine::store_log
