#pragma once

#include <string>

struct sqlite3;

namespace engine::store_log {

/// Returns SQLite's report for `rc` on `db` (null: the code's own text) with the code in brackets.
std::string describe(sqlite3* db, int rc);
/// Writes `line` to the log as one error line, with any line breaks in it made spaces.
void error(std::string line);

}  // namespace engine::store_log
