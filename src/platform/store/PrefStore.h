#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// Persistent integer and string values under string keys (settings, unlocks, best times), kept in
/// one SQLite file. A key holds one value at a time: writing an int to a key that held a string
/// replaces it, and reading a key as the other kind gives the caller's default. Keys and values are
/// compared and returned byte for byte. Nothing here throws; failures go to the log as one error line
/// and reads fall back to defaults. Main thread only.
class PrefStore {
 public:
  /// Opens or creates the store at `path`, creating parent folders. A file that is damaged or not a
  /// store is moved aside to `<path>.damaged-<N>` (with its -wal/-shm/-journal) and replaced by an
  /// empty store; if no file can be used, returns an in-memory store. A healthy file the user may
  /// not write is read into memory: its values show, writes last for the run only. Logs one error
  /// line for each of these.
  static std::unique_ptr<PrefStore> openFile(const std::filesystem::path& path);
  /// Creates an empty store that lives in memory only; nothing touches the disk.
  static std::unique_ptr<PrefStore> inMemory();
  /// Returns where the game keeps its store: $XDG_DATA_HOME/curbside/prefs.sqlite, or
  /// $HOME/.local/share/curbside/prefs.sqlite when XDG_DATA_HOME is unset, empty or relative.
  static std::filesystem::path defaultPath();

  /// Returns the store installed for this app run, installing an in-memory one if there is none.
  static PrefStore& active();
  /// Installs `store` for this app run, closing the one installed before; the run's end closes it.
  static void install(std::unique_ptr<PrefStore> store);
  /// Calls `listener` (null: none) after every write or removal a file-backed store commits in
  /// this app run, once it is in the file (the browser build copies the file to lasting storage).
  static void setCommitListener(std::function<void()> listener);

  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;
  /// Closes the store; every completed write is already on disk.
  ~PrefStore();

  /// Returns the int under `key`, or `defaultValue` if the key is absent or holds a string (a failed
  /// read also logs one error line).
  int getInt(std::string_view key, int defaultValue = 0) const;
  /// Stores `value` under `key`, replacing any value, and commits it to disk before returning; waits
  /// up to 1 s for another process's write. Returns false on failure, after logging one error line
  /// and keeping the old value. A store that lives in memory (by choice or fallback) commits there.
  bool setInt(std::string_view key, int value);
  /// Stores every (key, value) pair like setInt, all in one commit: either all of them are kept
  /// or, after one error line, none is and the old values stay. For records whose values belong
  /// together.
  bool setInts(std::span<const std::pair<std::string_view, int>> values);
  /// Returns the string under `key`, or `defaultValue` if the key is absent or holds an int.
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  /// Stores `value` under `key` like setInt, with the same waiting and failure rules.
  bool setString(std::string_view key, std::string_view value);
  /// Returns whether `key` holds a value of either kind.
  bool hasKey(std::string_view key) const;
  /// Removes every key and commits before returning; returns false on failure, after logging one
  /// error line and keeping them all.
  bool deleteAll();
  /// Removes every key except those in `keep`, in one commit, with deleteAll's failure rule.
  bool deleteAllExcept(std::span<const std::string_view> keep);

  /// One stored value, as entries() lists it.
  struct Entry {
    std::string key;
    bool isText = false;
    int intValue = 0;
    std::string textValue;
  };
  /// Returns every stored value in key order (recorded runs keep the store they started on).
  std::vector<Entry> entries() const;

  /// Returns the store's file; empty for an in-memory store.
  const std::filesystem::path& path() const { return path_; }

 private:
  // Stored in the `kind` column; the numbers are part of the file format.
  enum class Kind { Int = 0, Text = 1 };

  PrefStore(sqlite3* db, std::filesystem::path path);
  // Takes over a checked connection; returns null (closing it) if the statements can't be prepared.
  static std::unique_ptr<PrefStore> attach(sqlite3* db, const std::filesystem::path& path,
                                           std::string& error);
  // Copies the healthy file at `path` into memory; null with `damaged` and `detail` set if it
  // can't be read or isn't a healthy store.
  static std::unique_ptr<PrefStore> readIntoMemory(const std::filesystem::path& path, bool& damaged,
                                                   std::string& detail);

  // Steps the lookup for `key`; returns true with a row ready, false when absent or on error.
  bool findRow(std::string_view key, std::string_view action) const;
  bool write(std::string_view key, Kind kind, int intValue, std::string_view textValue);
  // One row written, no commit notice: write() and setInts() tell the listener once committed.
  bool upsert(std::string_view key, Kind kind, int intValue, std::string_view textValue);
  void logFailure(std::string_view action, std::string_view key) const;
  // Tells the commit listener, for a store with a file.
  void committed() const;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::filesystem::path path_;
};

}  // namespace engine
