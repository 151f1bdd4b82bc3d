/*
 * Registers a copy of SQLite's default file system whose files refuse writes and growth while the
 * disk counts as full. vfsOpen lets the original open the real file and puts kMethods in front of
 * it; calls on the file then land here first, and those that may need space ask diskFull() before
 * going on. The flag is read at each such call, so setFull() also acts on files already open.
 */
#include "support/FullDiskVfs.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// SQLite hands the file functions only the file, so they reach the live FullDiskVfs through this.
// With none alive, diskFull() is false and writes pass through.
FullDiskVfs* current = nullptr;

// Our file wraps the real one, which SQLite allocates right behind it.
struct WrappedFile {
  sqlite3_file base;  // pMethods points at kMethods
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<WrappedFile*>(file)->real(); }
bool diskFull() { return current && current->full(); }

int fileClose(sqlite3_file* f) {
  sqlite3_file* r = real(f);
  return r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
}
int fileRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return real(f)->pMethods->xRead(real(f), out, amount, offset);
}
int fileWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  return diskFull() ? SQLITE_FULL : real(f)->pMethods->xWrite(real(f), data, amount, offset);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
  sqlite3_int64 now = 0;
  // Only growth is refused: with 4096 bytes in the file, a size of 8192 gives SQLITE_FULL while 0
  // goes through, as shrinking needs no space.
  if (diskFull() && real(f)->pMethods->xFileSize(real(f), &now) == SQLITE_OK && size > now) return SQLITE_FULL;
  return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); }
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int fileLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int fileCheckLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileDevice(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }
int fileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // A region the file does not have yet needs disk blocks, which a full disk has none of.
  if (diskFull() && extend) return SQLITE_IOERR_SHMSIZE;
  return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int fileShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void fileShmBarrier(sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); }
int fileShmUnmap(sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); }
int fileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  // No memory-mapped reads: every read goes through fileRead.
  (void)f, (void)offset, (void)amount;
  *out = nullptr;
  // SQLITE_OK with a null page is no error to SQLite, which then falls back on xRead.
  return SQLITE_OK;
}
int fileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return real(f)->pMethods->xUnfetch(real(f), offset, page); }

const sqlite3_io_methods kMethods = {
    3,          fileClose,    fileRead,     fileWrite,  fileTruncate,   fileSync,     fileSize,
    fileLock,   fileUnlock,   fileCheckLock, fileControl, fileSectorSize, fileDevice, fileShmMap,
    fileShmLock, fileShmBarrier, fileShmUnmap, fileFetch, fileUnfetch,
};

int vfsOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  sqlite3_vfs* base = static_cast<sqlite3_vfs*>(vfs->pAppData);
  auto* wrapped = reinterpret_cast<WrappedFile*>(file);
  wrapped->base.pMethods = nullptr;
  // The base is passed its own entry rather than vfs, whose pAppData the constructor has replaced.
  const int rc = base->xOpen(base, name, wrapped->real(), flags, outFlags);
  // Decided by the real file's pMethods and not by rc: SQLite may close a file after a failed open
  // if its methods are set, and that close must reach the real file.
  if (wrapped->real()->pMethods) wrapped->base.pMethods = &kMethods;
  return rc;
}

}  // namespace

FullDiskVfs::FullDiskVfs() : base_(sqlite3_vfs_find(nullptr)) {
  if (current) ADD_FAILURE() << "one FullDiskVfs at a time";
  vfs_ = *base_;
  vfs_.zName = "full-disk";
  // SQLite allocates this many bytes per open file: ours first, then the real one just where
  // real() looks for it.
  vfs_.szOsFile = static_cast<int>(sizeof(WrappedFile)) + base_->szOsFile;
  vfs_.pNext = nullptr;
  vfs_.pAppData = base_;
  vfs_.xOpen = vfsOpen;
  current = this;
  sqlite3_vfs_register(&vfs_, 1);
}

FullDiskVfs::~FullDiskVfs() {
  sqlite3_vfs_unregister(&vfs_);
  // The base never left SQLite's list; registering it again with 1 makes it the default once more.
  sqlite3_vfs_register(base_, 1);
  current = nullptr;
}

}  // namespace testing_support
