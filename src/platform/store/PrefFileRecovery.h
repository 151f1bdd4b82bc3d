#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/PrefFile.h"
#include "platform/store/PrefValue.h"

namespace engine {

/// What keeps a store file from use, as far as SQLite and our ids tell.
enum class PrefFileProblem {
  None,
  Damaged,   // SQLite finds it damaged, or it is not our store: only this is moved aside
  ReadOnly,  // a regular file SQLite can't open for writing; it may still be read
  Unusable,  // anything passing or outside the file: a lock, a full disk, a missing folder
};

/// The outcome of opening a store file for writing.
struct PrefFileOpening {
  std::unique_ptr<PrefFile> file;  // null unless the file is ready
  PrefFileProblem problem = PrefFileProblem::None;
  std::string detail;  // why it can't be used, for the log line
};

/// Validating store files and setting damaged ones aside. A file is judged by SQLite itself
/// (its "not a database" and corruption reports, `PRAGMA quick_check`) and by our ids and schema
/// version; never by its length, which SQLite makes up for on its own.
class PrefFileRecovery {
 public:
  /// Opens `path` for writing, waiting up to `wait` for another process's lock: checks it is a
  /// healthy store, creates the schema in a new or empty file, and turns on the write-ahead log
  /// with full syncing. Never changes a file it then rejects.
  static PrefFileOpening openForWriting(const std::filesystem::path& path, std::chrono::milliseconds wait);
  /// Reads the values of the store at `path` into `values` without writing it, waiting up to
  /// `wait` for a lock; a missing or new file has none. A file with nothing waiting in its log is
  /// read as it lies, which needs no -shm (a read-only folder or a full disk can't hold one);
  /// `live`: someone may be writing it right now, so that is only the fallback to a read through
  /// SQLite's locks, and a Damaged verdict then comes from either. Returns the problem, with
  /// `detail` set.
  static PrefFileProblem readValues(const std::filesystem::path& path, bool live,
                                    std::chrono::milliseconds wait, PrefValues& values, std::string& detail);
  /// Moves `path` and its SQLite companions (-wal, -shm, -journal) to the first free
  /// `<path>.damaged-<N>`, never replacing a file. `moved` is set once the main file has moved,
  /// even if a companion then fails. Returns false with `error` set on failure.
  static bool moveAside(const std::filesystem::path& path, std::filesystem::path& moved, std::string& error);
};

}  // namespace engine
