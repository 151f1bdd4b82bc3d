#include "platform/store/PrefFileRecovery.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>

#include "platform/core/Log.h"
#include "platform/store/StoreLog.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using store_log::describe;

constexpr int kApplicationId = 0x43726253;  // "CrbS"
constexpr int kSchemaVersion = 1;

constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS prefs("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  kind INTEGER NOT NULL,"
    "  int_value INTEGER,"
    "  text_value TEXT"
    ") WITHOUT ROWID;"
    "PRAGMA application_id = 1131569747;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1131569747 && kSchemaVersion == 1, "keep kCreateSchema in step");

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

bool isRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool pathTaken(const fs::path& path) {
  std::error_code ec;
  fs::file_status status = fs::symlink_status(path, ec);
  // An unreadable status counts as taken: we must never overwrite something we can't see.
  return ec ? ec != std::errc::no_such_file_or_directory : fs::exists(status);
}

bool logPending(const fs::path& path) {
  std::error_code ec;
  return fs::file_size(withSuffix(path, "-wal"), ec) > 0 && !ec;
}

// A read-only, lock-free URI for `path`, escaping what URIs reserve: SQLite reads the file as it
// lies and opens none of its companions.
std::string immutableUri(const fs::path& path) {
  std::string uri = "file:";
  for (unsigned char c : fs::absolute(path).string()) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += {'%', kHex[c >> 4], kHex[c & 15]};
    }
  }
  return uri + "?immutable=1";
}

// Asks SQLite whether the file at `path` is a database at all, reading it as it lies. A normal
// open would first replay a -wal lying beside it and rewrite the -shm, which must move aside
// untouched with a file that isn't a database.
bool sqliteSaysNotADatabase(const fs::path& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(immutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr);
  sqlite3_close_v2(db);
  return rc == SQLITE_NOTADB;
}

// A sick file is moved aside; a busy or unreachable one is left alone so a passing problem
// (another program holding a lock, an I/O hiccup, a full disk) can't cost the user their progress.
PrefFileProblem classify(int rc, const fs::path& path) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return PrefFileProblem::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
      return isRegularFile(path) ? PrefFileProblem::ReadOnly : PrefFileProblem::Unusable;
    default:
      return PrefFileProblem::Unusable;
  }
}

// Runs a one-value query; returns the sqlite code and fills `out` from the first column.
int queryInt(sqlite3* db, const char* sql, long long& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      out = sqlite3_column_int64(stmt, 0);
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Runs a one-value query; returns the sqlite code and fills `out` from the first column.
int queryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      out = text ? reinterpret_cast<const char*>(text) : "";
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Checks that `db` holds our store: ids, schema version and SQLite's quick check. `fresh` is set
// for a file with nothing in it yet. Returns the problem, with `detail` set.
PrefFileProblem checkContents(sqlite3* db, const fs::path& path, bool& fresh, std::string& detail) {
  auto failed = [&](int rc) {
    detail = describe(db, rc);
    return classify(rc, path);
  };
  long long applicationId = 0;
  long long version = 0;
  long long objects = 0;
  int rc = SQLITE_OK;
  if ((rc = queryInt(db, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
      (rc = queryInt(db, "PRAGMA user_version", version)) != SQLITE_OK ||
      (rc = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) {
    return failed(rc);
  }
  fresh = applicationId == 0 && version == 0 && objects == 0;
  if (fresh) return PrefFileProblem::None;
  if (applicationId != kApplicationId) {
    detail = "not a Curbside prefs file";
    return PrefFileProblem::Damaged;
  }
  if (version != kSchemaVersion) {
    detail = "unknown prefs schema version " + std::to_string(version);
    return PrefFileProblem::Damaged;
  }
  std::string report;
  if ((rc = queryText(db, "PRAGMA quick_check(1)", report)) != SQLITE_OK) return failed(rc);
  if (report != "ok") {
    detail = "quick check: " + report;
    return PrefFileProblem::Damaged;
  }
  return PrefFileProblem::None;
}

int createSchema(sqlite3* db) {
  int rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return rc;
}

// Renames without ever replacing an existing file; false with `error` set on failure.
bool renameNoReplace(const fs::path& from, const fs::path& to, std::string& error) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) {
    error = std::strerror(errno);
    return false;
  }
  // The file system can't do it atomically; check first instead.
#endif
  if (pathTaken(to)) {
    error = "target already exists";
    return false;
  }
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    error = std::strerror(errno);
    return false;
  }
  return true;
}

// Reads the values of the store SQLite opens under `name` without writing it (see readValues).
PrefFileProblem readWith(const std::string& name, int flags, const fs::path& path, std::chrono::milliseconds wait,
                         PrefValues& values, std::string& detail) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | flags, nullptr);
  PrefFileProblem problem = PrefFileProblem::None;
  if (rc != SQLITE_OK) {
    detail = describe(db, rc);
    problem = classify(rc, path);
  } else {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
    // One read transaction: an owner creating the store as we look is seen before or after, never
    // half done (its ids without its table, say).
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    bool fresh = false;
    problem = checkContents(db, path, fresh, detail);
    if (problem == PrefFileProblem::None && !fresh && (rc = PrefFile::readRows(db, values, detail)) != SQLITE_OK) {
      // Our ids without our table is damage; a lock is a passing problem.
      problem = (rc & 0xff) == SQLITE_ERROR ? PrefFileProblem::Damaged : classify(rc, path);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_close_v2(db);
  return problem;
}

}  // namespace

PrefFileOpening PrefFileRecovery::openForWriting(const fs::path& path, std::chrono::milliseconds wait) {
  PrefFileOpening opening;
  sqlite3* db = nullptr;
  auto fail = [&](PrefFileProblem problem, std::string detail) {
    opening.problem = problem;
    opening.detail = std::move(detail);
    sqlite3_close_v2(db);
    return std::move(opening);
  };
  auto failed = [&](int rc) { return fail(classify(rc, path), describe(db, rc)); };
  if (isRegularFile(path) && sqliteSaysNotADatabase(path)) {
    return fail(PrefFileProblem::Damaged, "not an SQLite file");
  }

  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return failed(rc);
  sqlite3_extended_result_codes(db, 1);
  // Off until the file is accepted, so closing a rejected file never rewrites it before it moves.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, static_cast<int>(wait.count()));
  if (sqlite3_db_readonly(db, "main") == 1) {
    return fail(PrefFileProblem::ReadOnly, "the file can't be opened for writing");
  }

  bool fresh = false;
  std::string detail;
  if (PrefFileProblem problem = checkContents(db, path, fresh, detail); problem != PrefFileProblem::None) {
    return fail(problem, detail);
  }
  std::string mode;
  if ((rc = queryText(db, "PRAGMA journal_mode = WAL", mode)) != SQLITE_OK) return failed(rc);
  // Some file systems lack shared memory; the rollback journal is just as safe, only slower. A
  // build without the log (the browser's: IndexedDB has no shared memory) needs no word on it.
  if (mode != "wal" && sqlite3_compileoption_used("OMIT_WAL") == 0) {
    Log::warning("PrefStore: '" + path.string() + "' uses journal mode '" + mode + "', not WAL");
  }
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return failed(rc);
  }
  if (fresh && (rc = createSchema(db)) != SQLITE_OK) return failed(rc);
  opening.file = PrefFile::attach(db, detail);
  if (!opening.file) return fail(PrefFileProblem::Damaged, detail);  // our ids, but not our table
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return opening;
}

PrefFileProblem PrefFileRecovery::readValues(const fs::path& path, bool live, std::chrono::milliseconds wait,
                                             PrefValues& values, std::string& detail) {
  values.clear();
  std::error_code ec;
  if (!fs::exists(path, ec) && !ec) return PrefFileProblem::None;  // nothing kept yet
  if (isRegularFile(path) && sqliteSaysNotADatabase(path)) {
    detail = "not an SQLite file";
    return PrefFileProblem::Damaged;
  }
  // Through SQLite's locks when someone may be writing, or when the log holds the latest pages.
  const bool pending = logPending(path);
  if (live || pending) {
    const PrefFileProblem problem = readWith(path.string(), 0, path, wait, values, detail);
    if (problem == PrefFileProblem::None || problem == PrefFileProblem::Damaged || pending) return problem;
  }
  return readWith(immutableUri(path), SQLITE_OPEN_URI, path, wait, values, detail);
}

bool PrefFileRecovery::moveAside(const fs::path& path, fs::path& moved, std::string& error) {
  for (int n = 1; n < 100000; ++n) {
    const fs::path target = withSuffix(path, ".damaged-" + std::to_string(n));
    bool taken = pathTaken(target);
    for (const char* companion : kCompanions) taken = taken || pathTaken(withSuffix(target, companion));
    if (taken) continue;
    if (!renameNoReplace(path, target, error)) {
      if (pathTaken(target)) continue;  // lost a race for this name
      return false;
    }
    moved = target;
    for (const char* companion : kCompanions) {
      const fs::path from = withSuffix(path, companion);
      if (!pathTaken(from)) continue;
      if (!renameNoReplace(from, withSuffix(target, companion), error)) {
        error = "could not move '" + from.string() + "': " + error;
        return false;
      }
    }
    return true;
  }
  error = "no free name left";
  return false;
}

}  // namespace engine
