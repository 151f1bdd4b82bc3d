#pragma once

#include <sqlite3.h>

namespace testing_support {

/// Makes the disk under SQLite full on demand: while it lives it is SQLite's default file system,
/// passing everything to the one it replaced, except that while full every write, growth of a
/// file and new shared-memory region fails as on a real full disk (SQLITE_FULL, or SQLite's
/// shared-memory size error). Reading, opening and locking go on. One at a time.
class FullDiskVfs {
 public:
  FullDiskVfs();
  ~FullDiskVfs();
  FullDiskVfs(const FullDiskVfs&) = delete;
  FullDiskVfs& operator=(const FullDiskVfs&) = delete;

  /// Fills (true) or frees (false) the disk.
  void setFull(bool full) { full_ = full; }
  bool full() const { return full_; }

 private:
  sqlite3_vfs vfs_{};
  sqlite3_vfs* base_ = nullptr;
  bool full_ = false;
};

}  // namespace testing_support
