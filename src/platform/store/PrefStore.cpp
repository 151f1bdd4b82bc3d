#include "platform/store/PrefStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"

// File layout, schema version 1 (PRAGMA user_version = 1, application_id = kApplicationId):
//   prefs(key TEXT PRIMARY KEY, kind INTEGER, int_value INTEGER, text_value TEXT) WITHOUT ROWID
// kind 0 keeps the value in int_value, kind 1 in text_value; the other column is NULL.
// The application_id lets us tell our file from any other SQLite file the user points us at.

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x43726253;  // "CrbS"
constexpr int kSchemaVersion = 1;
// Long enough to ride out a second game instance's write, short enough not to freeze a frame loop.
constexpr int kBusyTimeoutMs = 1000;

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

// ReadOnly: a regular file SQLite can't open for writing; it may still be read into memory.
enum class Problem { None, Damaged, ReadOnly, Unusable };

std::string describe(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  text += " (sqlite code " + std::to_string(rc) + ")";
  return text;
}

// Log lines stay single lines even when SQLite's report or a key spans several.
void logError(std::string line) {
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  Log::error(line);
}

// True for a non-empty file that doesn't start with SQLite's magic. Caught before SQLite opens it,
// since SQLite would otherwise already rewrite a -shm lying beside it.
bool lacksSqliteHeader(const fs::path& path) {
  static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with the NUL
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;  // missing or unreadable: SQLite will say which
  char head[sizeof kMagic] = {};
  const size_t got = std::fread(head, 1, sizeof head, file);
  std::fclose(file);
  return got > 0 && (got < sizeof head || std::memcmp(head, kMagic, sizeof head) != 0);
}

fs::path withSuffix(const fs::path& path, const std::string& suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// A read-only, lock-free URI for `path`, escaping what URIs reserve.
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

// A sick file is moved aside; a busy or unreachable one is left alone so a passing problem
// (another instance holding a lock, an I/O hiccup) can't cost the user their progress.
Problem classify(int rc, const fs::path& path) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return Problem::Damaged;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
      return isRegularFile(path) ? Problem::ReadOnly : Problem::Unusable;
    default:
      return Problem::Unusable;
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

// Returns the sqlite code; on success `report` is "ok" or the first problem found.
int quickCheck(sqlite3* db, std::string& report) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      report = text ? reinterpret_cast<const char*>(text) : "";
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

// Returns the sqlite code; `mode` receives the journal mode actually in force.
int enableWal(sqlite3* db, std::string& mode) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(stmt, 0);
      mode = text ? reinterpret_cast<const char*>(text) : "";
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return rc;
}

// SQLite zero-fills a short last page, and quick_check doesn't notice, so a file cut short reads
// as if whole. The pages may still be in the write-ahead log (a kill mid-checkpoint): with
// `canCheckpoint` they are written back first, else a non-empty log is trusted to hold them.
// Returns the sqlite code; `isShort` is set when the file lacks pages it claims to have.
int checkLength(sqlite3* db, const fs::path& path, bool canCheckpoint, bool& isShort) {
  isShort = false;
  long long pages = 0;
  long long pageSize = 0;
  int rc = queryInt(db, "PRAGMA page_count", pages);
  if (rc == SQLITE_OK) rc = queryInt(db, "PRAGMA page_size", pageSize);
  if (rc != SQLITE_OK) return rc;
  auto fileShort = [&] {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return !ec && size < static_cast<std::uintmax_t>(pages) * static_cast<std::uintmax_t>(pageSize);
  };
  if (!fileShort()) return SQLITE_OK;
  if (canCheckpoint) {
    int logFrames = 0;
    int checkpointed = 0;
    rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &checkpointed);
    if (rc != SQLITE_OK) return rc;
    // Frames another connection keeps from the checkpoint may still hold the missing pages.
    if (logFrames != checkpointed) return SQLITE_OK;
  } else {
    std::error_code ec;
    if (fs::file_size(withSuffix(path, "-wal"), ec) > 0 && !ec) return SQLITE_OK;
  }
  isShort = fileShort();
  return SQLITE_OK;
}

// Checks that `db` holds our store: ids, schema version, structure and length. `fresh` is set for
// a file with nothing in it yet. Returns false with `problem` and `detail` set otherwise.
bool checkContents(sqlite3* db, const fs::path& path, bool canCheckpoint, bool& fresh,
                   Problem& problem, std::string& detail) {
  auto fail = [&](int rc, Problem kind, std::string why) {
    problem = kind == Problem::None ? classify(rc, path) : kind;
    detail = std::move(why);
    return false;
  };
  long long applicationId = 0;
  long long version = 0;
  long long objects = 0;
  int rc = SQLITE_OK;
  if ((rc = queryInt(db, "PRAGMA application_id", applicationId)) != SQLITE_OK ||
      (rc = queryInt(db, "PRAGMA user_version", version)) != SQLITE_OK ||
      (rc = queryInt(db, "SELECT count(*) FROM sqlite_schema", objects)) != SQLITE_OK) {
    return fail(rc, Problem::None, describe(db, rc));
  }
  fresh = applicationId == 0 && version == 0 && objects == 0;
  if (fresh) return true;
  if (applicationId != kApplicationId) {
    return fail(SQLITE_OK, Problem::Damaged, "not a Curbside prefs file");
  }
  if (version != kSchemaVersion) {
    return fail(SQLITE_OK, Problem::Damaged, "unknown prefs schema version " + std::to_string(version));
  }
  std::string report;
  if ((rc = quickCheck(db, report)) != SQLITE_OK) return fail(rc, Problem::None, describe(db, rc));
  if (report != "ok") return fail(SQLITE_OK, Problem::Damaged, "quick check: " + report);
  bool isShort = false;
  if ((rc = checkLength(db, path, canCheckpoint, isShort)) != SQLITE_OK) {
    return fail(rc, Problem::None, describe(db, rc));
  }
  if (isShort) return fail(SQLITE_OK, Problem::Damaged, "the file is shorter than its pages");
  return true;
}

int createSchema(sqlite3* db) {
  int rc = sqlite3_exec(db, kCreateSchema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return rc;
}

// Opens `path`, checks it is a healthy store (creating the schema in a new file) and sets the
// durability pragmas. Returns null with `problem` and `detail` filled when the file can't be used.
// Checkpoint-on-close stays off so closing a rejected file never rewrites it before it's moved.
sqlite3* openChecked(const fs::path& path, Problem& problem, std::string& detail) {
  problem = Problem::None;
  sqlite3* db = nullptr;
  if (isRegularFile(path) && lacksSqliteHeader(path)) {
    problem = Problem::Damaged;
    detail = "not an SQLite file";
    return nullptr;
  }
  auto fail = [&](int rc, Problem kind, std::string why) -> sqlite3* {
    problem = kind == Problem::None ? classify(rc, path) : kind;
    detail = std::move(why);
    sqlite3_close_v2(db);
    return nullptr;
  };

  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc, Problem::None, describe(db, rc));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db, "main") == 1) {
    return fail(SQLITE_READONLY, Problem::None, "the file can't be opened for writing");
  }

  bool fresh = false;
  if (!checkContents(db, path, true, fresh, problem, detail)) {
    sqlite3_close_v2(db);
    return nullptr;
  }

  std::string mode;
  if ((rc = enableWal(db, mode)) != SQLITE_OK) return fail(rc, Problem::None, describe(db, rc));
  // Some file systems lack shared memory; the rollback journal is just as safe, only slower. A
  // build without the log (the browser's: IndexedDB has no shared memory) needs no word on it.
  if (mode != "wal" && sqlite3_compileoption_used("OMIT_WAL") == 0) {
    Log::warning("PrefStore: '" + path.string() + "' uses journal mode '" + mode + "', not WAL");
  }
  if ((rc = sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr)) != SQLITE_OK) {
    return fail(rc, Problem::None, describe(db, rc));
  }
  if (fresh && (rc = createSchema(db)) != SQLITE_OK) {
    return fail(rc, Problem::None, describe(db, rc));
  }
  return db;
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

constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Moves `path` and its SQLite companions to the first free `<path>.damaged-<N>`. The companions
// must go too: a stale -wal left behind would be replayed into the new store.
// `moved` is set as soon as the main file has moved, even if a companion then fails.
bool moveAside(const fs::path& path, fs::path& moved, std::string& error) {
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

const char* nonNull(std::string_view text) { return text.data() ? text.data() : ""; }

int bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  // Bound straight from the caller's memory; every use resets the statement before returning.
  return sqlite3_bind_text64(stmt, index, nonNull(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

RunStatic<std::unique_ptr<PrefStore>>& installed() {
  static RunStatic<std::unique_ptr<PrefStore>> store;
  return store;
}

}  // namespace

PrefStore::PrefStore(sqlite3* db, std::filesystem::path path) : db_(db), path_(std::move(path)) {}

PrefStore::~PrefStore() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_finalize(deleteAll_);
  sqlite3_close_v2(db_);
}

std::unique_ptr<PrefStore> PrefStore::attach(sqlite3* db, const std::filesystem::path& path,
                                             std::string& error) {
  std::unique_ptr<PrefStore> store(new PrefStore(db, path));
  const char* sql[] = {
      "SELECT kind, int_value, text_value FROM prefs WHERE key = ?1",
      "INSERT INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
      "text_value = excluded.text_value",
      "DELETE FROM prefs",
  };
  sqlite3_stmt** slots[] = {&store->select_, &store->upsert_, &store->deleteAll_};
  for (int i = 0; i < 3; ++i) {
    int rc = sqlite3_prepare_v3(db, sql[i], -1, SQLITE_PREPARE_PERSISTENT, slots[i], nullptr);
    if (rc != SQLITE_OK) {
      error = describe(db, rc);
      return nullptr;
    }
  }
  return store;
}

std::vector<PrefStore::Entry> PrefStore::entries() const {
  std::vector<Entry> all;
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, int_value, text_value FROM prefs ORDER BY key", -1,
                         &query, nullptr) != SQLITE_OK) {
    logError("PrefStore: couldn't list the stored values: " + std::string(sqlite3_errmsg(db_)));
    return all;
  }
  while (sqlite3_step(query) == SQLITE_ROW) {
    Entry entry;
    entry.key = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    entry.isText = sqlite3_column_int(query, 1) == static_cast<int>(Kind::Text);
    entry.intValue = sqlite3_column_int(query, 2);
    const unsigned char* text = sqlite3_column_text(query, 3);
    if (text) entry.textValue = reinterpret_cast<const char*>(text);
    all.push_back(std::move(entry));
  }
  sqlite3_finalize(query);
  return all;
}

std::unique_ptr<PrefStore> PrefStore::openFile(const std::filesystem::path& path) {
  const std::string shown = "'" + path.string() + "'";
  std::error_code ec;
  if (path.empty()) {
    logError("PrefStore: no file given; running on defaults in memory, changes will not be saved");
    return inMemory();
  }
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    logError("PrefStore: could not create the folder for " + shown + " (" + ec.message() +
               "); running on defaults in memory, changes will not be saved");
    return inMemory();
  }

  // Returns the ready store, or null with `problem` and `detail` set.
  auto open = [&path](Problem& problem, std::string& detail) -> std::unique_ptr<PrefStore> {
    sqlite3* db = openChecked(path, problem, detail);
    if (!db) return nullptr;
    std::unique_ptr<PrefStore> store = attach(db, path, detail);
    if (!store) {
      problem = Problem::Damaged;  // our ids, but not our tables
      return nullptr;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return store;
  };

  Problem problem = Problem::None;
  std::string detail;
  if (std::unique_ptr<PrefStore> store = open(problem, detail)) return store;
  if (problem == Problem::ReadOnly) {
    bool damaged = false;
    std::string readDetail;
    if (std::unique_ptr<PrefStore> store = readIntoMemory(path, damaged, readDetail)) {
      logError("PrefStore: " + shown + " can't be written (" + detail +
               "); showing its progress, but changes will not be kept after this run");
      return store;
    }
    problem = damaged ? Problem::Damaged : Problem::Unusable;
    detail = readDetail;
  }
  if (problem != Problem::Damaged) {
    logError("PrefStore: could not open " + shown + " (" + detail +
               "); running on defaults in memory, changes will not be saved");
    return inMemory();
  }

  fs::path moved;
  std::string moveError;
  if (!moveAside(path, moved, moveError)) {
    std::string where = moved.empty() ? "" : "; its main file is now at '" + moved.string() + "'";
    logError("PrefStore: " + shown + " is not a usable store (" + detail +
               ") and could not be moved aside (" + moveError + ")" + where +
               "; running on defaults in memory, changes will not be saved");
    return inMemory();
  }
  const std::string movedShown = "'" + moved.string() + "'";
  std::string freshDetail;
  if (std::unique_ptr<PrefStore> store = open(problem, freshDetail)) {
    logError("PrefStore: " + shown + " is not a usable store (" + detail + "); moved it to " +
               movedShown + " and started an empty store");
    return store;
  }
  logError("PrefStore: " + shown + " is not a usable store (" + detail + "); moved it to " +
             movedShown + ", but no new store could be created there (" + freshDetail +
             "); running on defaults in memory, changes will not be saved");
  return inMemory();
}

std::unique_ptr<PrefStore> PrefStore::readIntoMemory(const std::filesystem::path& path,
                                                     bool& damaged, std::string& detail) {
  damaged = false;
  sqlite3* file = nullptr;
  sqlite3* memory = nullptr;
  auto fail = [&](std::string why) -> std::unique_ptr<PrefStore> {
    detail = std::move(why);
    sqlite3_close_v2(file);
    sqlite3_close_v2(memory);
    return nullptr;
  };
  if (lacksSqliteHeader(path)) {
    damaged = true;
    return fail("not an SQLite file");
  }
  // With no log pending the file is all there is: read it as immutable, which needs no -shm (an
  // unwritable folder can't hold one) and leaves nothing behind. A pending log needs the normal path.
  std::error_code ec;
  const bool logPending = fs::file_size(withSuffix(path, "-wal"), ec) > 0 && !ec;
  const std::string name = logPending ? path.string() : immutableUri(path);
  const int flags = SQLITE_OPEN_READONLY | (logPending ? 0 : SQLITE_OPEN_URI);
  int rc = sqlite3_open_v2(name.c_str(), &file, flags, nullptr);
  if (rc != SQLITE_OK) return fail(describe(file, rc));
  sqlite3_extended_result_codes(file, 1);
  sqlite3_busy_timeout(file, kBusyTimeoutMs);
  bool fresh = false;
  Problem problem = Problem::None;
  if (!checkContents(file, path, false, fresh, problem, detail)) {
    damaged = problem == Problem::Damaged;
    return fail(detail);
  }

  rc = sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* copy = sqlite3_backup_init(memory, "main", file, "main");
    rc = copy ? sqlite3_backup_step(copy, -1) : sqlite3_errcode(memory);
    const int finished = copy ? sqlite3_backup_finish(copy) : rc;
    rc = rc == SQLITE_DONE ? finished : rc;
  }
  if (rc == SQLITE_OK && fresh) rc = createSchema(memory);
  if (rc != SQLITE_OK) return fail(describe(memory, rc));
  sqlite3_close_v2(file);
  file = nullptr;
  std::unique_ptr<PrefStore> store = attach(memory, path, detail);
  if (!store) {
    damaged = true;  // our ids, but not our tables
    return fail(detail);
  }
  return store;
}

std::unique_ptr<PrefStore> PrefStore::inMemory() {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) rc = createSchema(db);
  std::string error = rc == SQLITE_OK ? "" : describe(db, rc);
  std::unique_ptr<PrefStore> store;
  if (rc == SQLITE_OK) store = attach(db, {}, error);
  if (!store) {
    // Only reachable when out of memory; a store without a database still answers defaults.
    if (rc != SQLITE_OK) sqlite3_close_v2(db);
    logError("PrefStore: could not create an in-memory store (" + error + ")");
    store.reset(new PrefStore(nullptr, {}));
  }
  return store;
}

std::filesystem::path PrefStore::defaultPath() {
  const fs::path leaf = fs::path("curbside") / "prefs.sqlite";
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / leaf;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user && user->pw_dir && *user->pw_dir ? user->pw_dir : nullptr;
  }
  // With no home folder at all, keep the file beside the working folder rather than nowhere.
  const fs::path base = home ? fs::path(home) : fs::path();
  return base / ".local" / "share" / leaf;
}

PrefStore& PrefStore::active() {
  std::unique_ptr<PrefStore>& store = installed().get();
  if (!store) store = inMemory();
  return *store;
}

void PrefStore::install(std::unique_ptr<PrefStore> store) { installed() = std::move(store); }

namespace {
RunStatic<std::function<void()>> commitListener;
}  // namespace

void PrefStore::setCommitListener(std::function<void()> listener) { commitListener = std::move(listener); }

void PrefStore::committed() const {
  if (!path_.empty() && commitListener.get()) commitListener.get()();
}

bool PrefStore::findRow(std::string_view key, std::string_view action) const {
  if (!select_) return false;
  int rc = bindText(select_, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) logFailure(action, key);
  sqlite3_reset(select_);
  return false;
}

int PrefStore::getInt(std::string_view key, int defaultValue) const {
  if (!findRow(key, "read")) return defaultValue;
  int result = defaultValue;
  if (sqlite3_column_int(select_, 0) == static_cast<int>(Kind::Int) &&
      sqlite3_column_type(select_, 1) == SQLITE_INTEGER) {
    const sqlite3_int64 value = sqlite3_column_int64(select_, 1);
    // Only a hand-edited file can hold a wider number; don't wrap it.
    if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
      result = static_cast<int>(value);
    }
  }
  sqlite3_reset(select_);
  return result;
}

std::string PrefStore::getString(std::string_view key, std::string_view defaultValue) const {
  std::string result(defaultValue);
  if (!findRow(key, "read")) return result;
  if (sqlite3_column_int(select_, 0) == static_cast<int>(Kind::Text) &&
      sqlite3_column_type(select_, 2) == SQLITE_TEXT) {
    const unsigned char* text = sqlite3_column_text(select_, 2);
    const int bytes = sqlite3_column_bytes(select_, 2);
    result.assign(text ? reinterpret_cast<const char*>(text) : "", text ? bytes : 0);
  }
  sqlite3_reset(select_);
  return result;
}

bool PrefStore::hasKey(std::string_view key) const {
  if (!findRow(key, "read")) return false;
  sqlite3_reset(select_);
  return true;
}

bool PrefStore::setInt(std::string_view key, int value) { return write(key, Kind::Int, value, {}); }

bool PrefStore::setString(std::string_view key, std::string_view value) {
  return write(key, Kind::Text, 0, value);
}

bool PrefStore::write(std::string_view key, Kind kind, int intValue, std::string_view textValue) {
  const bool written = upsert(key, kind, intValue, textValue);
  if (written) committed();
  return written;
}

bool PrefStore::setInts(std::span<const std::pair<std::string_view, int>> values) {
  if (values.empty()) return true;
  if (!db_ || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    logFailure("save", values.front().first);
    return false;
  }
  bool written = true;
  for (const auto& [key, value] : values) {
    if (!upsert(key, Kind::Int, value, {})) {
      written = false;
      break;
    }
  }
  if (written && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    logFailure("save", values.front().first);
    written = false;
  }
  if (!written) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (written) committed();
  return written;
}

bool PrefStore::upsert(std::string_view key, Kind kind, int intValue, std::string_view textValue) {
  if (!upsert_) {
    logFailure("save", key);
    return false;
  }
  int rc = bindText(upsert_, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(upsert_, 2, static_cast<int>(kind));
  if (rc == SQLITE_OK) {
    rc = kind == Kind::Int ? sqlite3_bind_int(upsert_, 3, intValue) : sqlite3_bind_null(upsert_, 3);
  }
  if (rc == SQLITE_OK) {
    rc = kind == Kind::Text ? bindText(upsert_, 4, textValue) : sqlite3_bind_null(upsert_, 4);
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(upsert_);
  if (rc != SQLITE_DONE) logFailure("save", key);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  return rc == SQLITE_DONE;
}

bool PrefStore::deleteAll() {
  if (!deleteAll_) {
    logFailure("clear", {});
    return false;
  }
  const bool cleared = sqlite3_step(deleteAll_) == SQLITE_DONE;
  if (!cleared) logFailure("clear", {});
  sqlite3_reset(deleteAll_);
  if (cleared) committed();
  return cleared;
}

bool PrefStore::deleteAllExcept(std::span<const std::string_view> keep) {
  if (keep.empty()) return deleteAll();
  std::string sql = "DELETE FROM prefs WHERE key NOT IN (";
  for (std::size_t i = 0; i < keep.size(); ++i) sql += i == 0 ? "?" : ", ?";
  sql += ")";
  sqlite3_stmt* statement = nullptr;
  int rc = db_ ? sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) : SQLITE_MISUSE;
  for (std::size_t i = 0; rc == SQLITE_OK && i < keep.size(); ++i) {
    rc = bindText(statement, static_cast<int>(i) + 1, keep[i]);
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  sqlite3_finalize(statement);
  if (rc == SQLITE_DONE) {
    committed();
    return true;
  }
  logFailure("clear", {});
  return false;
}

void PrefStore::logFailure(std::string_view action, std::string_view key) const {
  std::string line = "PrefStore: could not " + std::string(action);
  if (action != "clear") line += " '" + std::string(key) + "'";
  line += path_.empty() ? std::string(" in memory") : " in '" + path_.string() + "'";
  line += db_ ? ": " + describe(db_, sqlite3_extended_errcode(db_)) : ": the store is not open";
  logError(std::move(line));
}

}  // namespace engine
