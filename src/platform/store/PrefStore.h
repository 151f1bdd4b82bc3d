#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/PrefFileLock.h"
#include "platform/store/PrefValue.h"

namespace engine {

class PrefFile;

/// How long a store waits for another process's lock on its file.
struct PrefStoreWaits {
  std::chrono::milliseconds opening{1000};  // opening and checking the file, before the first frame
  std::chrono::milliseconds writing{0};     // each write and retry during the run: no frame waits
  std::chrono::milliseconds closing{1000};  // the last save of changes still kept when it closes
};

/// Persistent integer and string values under string keys (settings, unlocks, best times), kept in
/// one SQLite file. A key holds one value at a time: writing an int to a key that held a string
/// replaces it, and reading a key as the other kind gives the caller's default. Keys and values are
/// compared and returned byte for byte. Reads come from memory, so a value written in this run
/// reads back whatever the file does. Nothing here throws; failures go to the log as one error
/// line. Main thread only.
class PrefStore {
 public:
  /// Where this store's writes go.
  enum class Persistence {
    Memory,    // in memory by choice: nothing to save
    Saving,    // to the file, each before its write returns; one that fails is kept and retried
    Deferred,  // the file can't be written yet (a full disk at start): its values show, and
               // writes are kept until it can
    ReadOnly,  // nowhere: another instance owns the file, it can't be written, or none could be
               // used; writes last for this run
  };

  /// Opens or creates the store at `path`, creating parent folders, and owns the file while it
  /// lives (a lock on `<path>.lock`). While another instance owns it, the file is only read: its
  /// values show and writes last for this run. A file SQLite finds damaged, or that is not a
  /// store, is moved aside to `<path>.damaged-<N>` (with its -wal/-shm/-journal) and replaced by
  /// an empty store. A healthy file that can't be written yet (a full disk, another program's
  /// lock) shows its values and takes the writes once it can; one the user may not write shows
  /// its values for the run. If nothing can be read, the store runs on defaults in memory. Logs
  /// one error line for each of these.
  static std::unique_ptr<PrefStore> openFile(const std::filesystem::path& path);
  /// Opens the store at `path` for reading only: its values show (none for a missing or damaged
  /// file, with one error line for damage), writes last for this run, and nothing on disk changes.
  static std::unique_ptr<PrefStore> openReadOnly(const std::filesystem::path& path);
  /// Creates an empty store that lives in memory only; nothing touches the disk.
  static std::unique_ptr<PrefStore> inMemory();
  /// Returns where the game keeps its store: $XDG_DATA_HOME/curbside/prefs.sqlite, or
  /// $HOME/.local/share/curbside/prefs.sqlite when XDG_DATA_HOME is unset, empty or relative.
  static std::filesystem::path defaultPath();
  /// Sets how long stores opened later in this app run wait for a lock (tests shorten it).
  static void setWaits(PrefStoreWaits waits);

  /// Returns the store installed for this app run, installing an in-memory one if there is none.
  static PrefStore& active();
  /// Installs `store` for this app run, closing the one installed before; the run's end closes it.
  static void install(std::unique_ptr<PrefStore> store);
  /// Calls `listener` (null: none) after every commit a file-backed store makes in this app run,
  /// once it is in the file (the browser build copies the file to lasting storage).
  static void setCommitListener(std::function<void()> listener);

  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;
  /// Closes the store, first trying once more (waiting up to the closing wait) to save what is
  /// kept unsaved; one error line if that fails.
  ~PrefStore();

  /// Returns the int under `key`, or `defaultValue` if the key is absent or holds a string.
  int getInt(std::string_view key, int defaultValue = 0) const;
  /// Stores `value` under `key`, replacing any value, and saves it with every change kept unsaved
  /// before returning, without waiting for another process's lock. Returns false when the save
  /// fails, after one error line: the value stands for the rest of the run and is saved by the
  /// next write or retrySaving(). A store that saves nowhere (Memory, ReadOnly) returns true.
  bool setInt(std::string_view key, int value);
  /// Stores every (key, value) pair like setInt, all saved in one commit, so the file holds all
  /// of them or none. For records whose values belong together.
  bool setInts(std::span<const std::pair<std::string_view, int>> values);
  /// Returns the string under `key`, or `defaultValue` if the key is absent or holds an int.
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  /// Stores `value` under `key` like setInt, with the same saving and failure rules.
  bool setString(std::string_view key, std::string_view value);
  /// Returns whether `key` holds a value of either kind.
  bool hasKey(std::string_view key) const;
  /// Removes `key` (nothing when it is absent), saved like setInt.
  bool deleteKey(std::string_view key);
  /// Removes every key, saved like setInt.
  bool deleteAll();
  /// Removes every key except those in `keep`, saved in one commit like setInt.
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

  /// Returns the store's file; empty for a store that has none.
  const std::filesystem::path& path() const { return path_; }
  /// Returns where writes go.
  Persistence persistence() const { return persistence_; }
  /// Returns whether this store's writes last for this run only.
  bool readOnly() const { return persistence_ == Persistence::ReadOnly; }
  /// Returns whether a value written in this run is not in the file (yet, or ever when read-only).
  bool hasUnsavedChanges() const { return !unsaved_.empty(); }
  /// Returns whether changes are kept unsaved that a later try may save (Saving or Deferred).
  bool waitingToSave() const;
  /// Tries to save the kept changes now, without waiting for a lock; a Deferred store first tries
  /// to open its file for writing. Quiet on failure (the failed write logged already); one info
  /// line when changes kept after a failure reach the file. Returns whether nothing waits now.
  bool retrySaving();

 private:
  PrefStore(Persistence persistence, std::filesystem::path path, PrefValues values);

  // Opens `path` for this instance, which owns `lock`, or runs without one when it can't be had.
  static std::unique_ptr<PrefStore> openOwned(const std::filesystem::path& path, PrefFileLock lock);
  // The store an instance gets while another one owns `path`: its values, read only.
  static std::unique_ptr<PrefStore> openShared(const std::filesystem::path& path);
  // Logs `line` and returns a store on defaults that saves nowhere.
  static std::unique_ptr<PrefStore> onDefaults(std::string line);

  const PrefValue* find(std::string_view key) const;
  void put(std::string_view key, PrefValue value);
  void erase(const std::string& key);
  // Saves after a write: true if nothing waits; else logs one line naming `action` and `key`.
  bool save(std::string_view action, std::string_view key);
  // Saves the kept changes, waiting up to `wait`; false with `error` set when they stay kept.
  bool trySave(std::chrono::milliseconds wait, std::string& error);
  // Opens the file of a Deferred store for writing; false with `error` set if it still can't be.
  bool reopen(std::chrono::milliseconds wait, std::string& error);
  // Tells the commit listener, for a store with a file.
  void committed() const;

  Persistence persistence_;
  std::filesystem::path path_;
  PrefValues values_;
  PrefChanges unsaved_;   // written in this run and not in the file; empty for Memory
  bool failing_ = false;  // a save failed since the last one that worked
  PrefStoreWaits waits_;
  PrefFileLock lock_;              // declared before file_: the file closes before the lock goes
  std::unique_ptr<PrefFile> file_;  // open for writing while Saving
};

}  // namespace engine
