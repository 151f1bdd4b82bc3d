/*
 * Keeps string-keyed int and text values in memory and mirrors changes into an SQLite file when it
 * can. Opening first tries a lock on the path; the outcome of the lock, the write open and any
 * fallback read then picks the Persistence mode that steers later writes. A write updates values_
 * and, outside Memory mode, unsaved_; save() then hands the kept changes to trySave(), which
 * reopens a Deferred file if needed, commits them as one batch and calls the commit listener.
 * Reads use values_ alone, so a failed save never changes what the program sees.
 */
#include "platform/store/PrefStore.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"
#include "platform/store/PrefFile.h"
#include "platform/store/PrefFileRecovery.h"
#include "platform/store/StoreLog.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Persistence = PrefStore::Persistence;

constexpr const char* kOwnedElsewhere = "progress is open in another Curbside; this one will not save";
constexpr const char* kOnDefaults = "running on defaults in memory, changes will not be saved";

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

RunStatic<std::unique_ptr<PrefStore>>& installed() {
  static RunStatic<std::unique_ptr<PrefStore>> store;
  return store;
}

// Shared by the stores of a run, whereas each store copies the waits when it is constructed.
RunStatic<std::function<void()>> commitListener;
RunStatic<PrefStoreWaits> waitsForNewStores;

}  // namespace

PrefStore::PrefStore(Persistence persistence, fs::path path, PrefValues values)
    : persistence_(persistence), path_(std::move(path)), values_(std::move(values)), waits_(*waitsForNewStores) {}

PrefStore::~PrefStore() {
  // The members are still whole here; once the body ends, file_ is destroyed before lock_, so the
  // database closes while the lock is held.
  if (!waitingToSave()) return;
  std::string error;
  if (!trySave(waits_.closing, error)) {
    // The count is of keys, not writes: setting one key five times leaves one entry in unsaved_.
    store_log::error("PrefStore: " + std::to_string(unsaved_.size()) + " changes of this run could not be saved in " +
                     quoted(path_) + " (" + error + ")");
  }
}

std::unique_ptr<PrefStore> PrefStore::inMemory() {
  return std::unique_ptr<PrefStore>(new PrefStore(Persistence::Memory, {}, {}));
}

// Unlike inMemory(), this gives a ReadOnly store, so its writes still gather in unsaved_ and
// hasUnsavedChanges() reports them. The empty path keeps committed() silent.
std::unique_ptr<PrefStore> PrefStore::onDefaults(std::string line) {
  store_log::error(std::move(line));
  return std::unique_ptr<PrefStore>(new PrefStore(Persistence::ReadOnly, {}, {}));
}

std::unique_ptr<PrefStore> PrefStore::openFile(const fs::path& path) {
  if (path.empty()) return onDefaults(std::string("PrefStore: no file given; ") + kOnDefaults);
  std::error_code ec;
  // The folder has to exist before the lock is taken, because the lock file sits beside the store.
  // A folder that already exists is no error, and a bare file name skips the step with `ec` still
  // clear.
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (ec) {
    return onDefaults("PrefStore: could not create the folder for " + quoted(path) + " (" + ec.message() + "); " +
                      kOnDefaults);
  }
  // Taken before the file is even looked at, so only one instance ever checks, creates or moves it.
  PrefFileLock lock = PrefFileLock::take(path);
  if (lock.state() == PrefFileLock::State::HeldElsewhere) {
    store_log::error(kOwnedElsewhere);
    return openShared(path);
  }
  // Reached with the lock owned, but also when it could not be had for a reason other than another
  // instance; openOwned() tells the two apart.
  return openOwned(path, std::move(lock));
}

std::unique_ptr<PrefStore> PrefStore::openReadOnly(const fs::path& path) { return openShared(path); }

std::unique_ptr<PrefStore> PrefStore::openShared(const fs::path& path) {
  PrefValues values;
  std::string detail;
  // A missing file counts as None, so it gives an empty store without an error line. The path is
  // kept even when reading fails.
  if (PrefFileRecovery::readValues(path, true, waitsForNewStores->opening, values, detail) != PrefFileProblem::None) {
    store_log::error("PrefStore: could not read " + quoted(path) + " (" + detail + "); showing defaults");
  }
  return std::unique_ptr<PrefStore>(new PrefStore(Persistence::ReadOnly, path, std::move(values)));
}

// Tries in turn to open for writing, to show the values without writing, and to move a damaged
// file aside and start afresh. Moving is reached only with the lock owned; each dead end returns a
// store on defaults.
std::unique_ptr<PrefStore> PrefStore::openOwned(const fs::path& path, PrefFileLock lock) {
  const std::string shown = quoted(path);
  const std::chrono::milliseconds wait = waitsForNewStores->opening;
  auto made = [&](Persistence persistence, PrefValues values) {
    std::unique_ptr<PrefStore> store(new PrefStore(persistence, path, std::move(values)));
    // This empties the local `lock`, so `made` may run once per call and has to be the last step
    // that needs the lock. `readInstead` calls it only after a successful read, which leaves the
    // lock in place for the move-aside path.
    store->lock_ = std::move(lock);
    return store;
  };
  // The values of a file that can't be written: shown, and saved later when `deferred`.
  auto readInstead = [&](bool deferred, const std::string& why, PrefFileProblem& problem,
                         std::string& detail) -> std::unique_ptr<PrefStore> {
    PrefValues values;
    // `deferred` doubles as the `live` argument: a file that may only be busy is read through
    // SQLite's locks first, as another program may be writing it.
    problem = PrefFileRecovery::readValues(path, deferred, wait, values, detail);
    if (problem != PrefFileProblem::None) return nullptr;
    if (deferred) {
      store_log::error("PrefStore: could not open " + shown + " for writing (" + why +
                       "); showing its progress, and saving changes once it can be written");
      return made(Persistence::Deferred, std::move(values));
    }
    store_log::error("PrefStore: " + shown + " can't be written (" + why +
                     "); showing its progress, but changes will not be kept after this run");
    return made(Persistence::ReadOnly, std::move(values));
  };

  PrefFileProblem problem = PrefFileProblem::None;
  std::string detail;
  if (!lock.owned()) {
    // A folder we may not write can't hold the store's log either; anything else may pass.
    std::string readDetail;
    if (auto store = readInstead(!lock.forbidden(), lock.problem(), problem, readDetail)) return store;
    // Even a Damaged verdict ends here: without the lock, the file is not ours to move.
    return onDefaults("PrefStore: could not open " + shown + " (" + lock.problem() + "); " + kOnDefaults);
  }
  PrefFileOpening opening = PrefFileRecovery::openForWriting(path, wait);
  PrefValues values;
  if (opening.file && !opening.file->load(values, opening.detail)) {
    // Replacing `opening` closes the file before the fallback read. Unusable rather than Damaged
    // means that a failed load never gets the file moved aside.
    opening = {nullptr, PrefFileProblem::Unusable, opening.detail};
  }
  if (opening.file) {
    auto store = made(Persistence::Saving, std::move(values));
    store->file_ = std::move(opening.file);
    return store;
  }
  problem = opening.problem;
  detail = opening.detail;
  if (problem == PrefFileProblem::ReadOnly || problem == PrefFileProblem::Unusable) {
    // Only a file nobody else may write is judged by this read: a live one is left to its owner.
    const bool deferred = problem == PrefFileProblem::Unusable;
    std::string readDetail;
    // `problem` is overwritten with the verdict of the read, so `deferred` had to be worked out
    // beforehand. Take a store with schema version 2 that can't be opened for writing: the open
    // reports ReadOnly, the read reports Damaged, and the code goes on to move the file aside.
    if (auto store = readInstead(deferred, detail, problem, readDetail)) return store;
    if (deferred || problem != PrefFileProblem::Damaged) {
      return onDefaults("PrefStore: could not open " + shown + " (" + detail + "); " + kOnDefaults);
    }
    detail = readDetail;
  }

  fs::path moved;
  std::string moveError;
  // A failure can come after the main file has moved, which a non-empty `moved` shows. No new
  // store is created then, since a companion left behind, such as an old -wal, would lie beside a
  // database it doesn't belong to.
  if (!PrefFileRecovery::moveAside(path, moved, moveError)) {
    std::string where = moved.empty() ? "" : "; its main file is now at '" + moved.string() + "'";
    return onDefaults("PrefStore: " + shown + " is not a usable store (" + detail + ") and could not be moved aside (" +
                      moveError + ")" + where + "; " + kOnDefaults);
  }
  const std::string movedShown = quoted(moved);
  opening = PrefFileRecovery::openForWriting(path, wait);
  if (!opening.file) {
    return onDefaults("PrefStore: " + shown + " is not a usable store (" + detail + "); moved it to " + movedShown +
                      ", but no new store could be created there (" + opening.detail + "); " + kOnDefaults);
  }
  store_log::error("PrefStore: " + shown + " is not a usable store (" + detail + "); moved it to " + movedShown +
                   " and started an empty store");
  auto store = made(Persistence::Saving, {});
  store->file_ = std::move(opening.file);
  return store;
}

std::filesystem::path PrefStore::defaultPath() {
  const fs::path leaf = fs::path("curbside") / "prefs.sqlite";
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored: "data" falls through to the home folder, while "/data" gives
  // /data/curbside/prefs.sqlite.
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / leaf;
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    const passwd* user = getpwuid(getuid());
    home = user && user->pw_dir && *user->pw_dir ? user->pw_dir : nullptr;
  }
  // With no home folder at all, keep the file beside the working folder rather than nowhere.
  const fs::path base = home ? fs::path(home) : fs::path();
  // With an empty base this is the relative path .local/share/curbside/prefs.sqlite.
  return base / ".local" / "share" / leaf;
}

// Stores that already exist keep the waits they copied at construction.
void PrefStore::setWaits(PrefStoreWaits waits) { waitsForNewStores = waits; }

// The reference is good only until install() replaces the store, so callers should fetch it anew
// rather than hold on to it.
PrefStore& PrefStore::active() {
  std::unique_ptr<PrefStore>& store = installed().get();
  if (!store) store = inMemory();
  return *store;
}

void PrefStore::install(std::unique_ptr<PrefStore> store) { installed() = std::move(store); }

void PrefStore::setCommitListener(std::function<void()> listener) { commitListener = std::move(listener); }

void PrefStore::committed() const {
  // This can run from the destructor's last save, so a listener must cope with a store that is
  // closing.
  if (!path_.empty() && commitListener.get()) commitListener.get()();
}

// The result points into values_, so don't keep it across a write or removal.
const PrefValue* PrefStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int PrefStore::getInt(std::string_view key, int defaultValue) const {
  const PrefValue* value = find(key);
  // Only a hand-edited file can hold a wider number; don't wrap it.
  if (!value || value->kind != PrefValue::kInt || !value->integer ||
      *value->integer < std::numeric_limits<int>::min() || *value->integer > std::numeric_limits<int>::max()) {
    // For example, 3000000000 is above the int maximum of 2147483647, so the caller gets the
    // default instead of a negative number.
    return defaultValue;
  }
  return static_cast<int>(*value->integer);
}

std::string PrefStore::getString(std::string_view key, std::string_view defaultValue) const {
  const PrefValue* value = find(key);
  if (!value || value->kind != PrefValue::kText || !value->text) return std::string(defaultValue);
  return *value->text;
}

bool PrefStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

std::vector<PrefStore::Entry> PrefStore::entries() const {
  std::vector<Entry> all;
  all.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    Entry entry;
    entry.key = key;
    entry.isText = value.kind == PrefValue::kText;
    // A text value, or a number too wide for int, is listed as 0 here; `isText` tells text from a
    // real zero.
    entry.intValue = getInt(key);
    entry.textValue = value.text.value_or("");
    all.push_back(std::move(entry));
  }
  return all;
}

void PrefStore::put(std::string_view key, PrefValue value) {
  // The copy into unsaved_ comes first because the next line moves `value` away. A later write to
  // the same key replaces the entry, so only its latest state is committed.
  if (persistence_ != Persistence::Memory) unsaved_.insert_or_assign(std::string(key), value);
  values_.insert_or_assign(std::string(key), std::move(value));
}

void PrefStore::erase(const std::string& key) {
  // The empty optional records a removal, so the commit can delete the key from the file; simply
  // dropping the entry would leave the old value there.
  if (persistence_ != Persistence::Memory) unsaved_.insert_or_assign(key, std::nullopt);
  values_.erase(key);
}

bool PrefStore::setInt(std::string_view key, int value) {
  put(key, PrefValue{PrefValue::kInt, value, std::nullopt});
  return save("save", key);
}

bool PrefStore::setInts(std::span<const std::pair<std::string_view, int>> values) {
  // Besides saving work, this guards front() below, which needs at least one element. A failure is
  // logged under the first key only, though the whole batch stays unsaved.
  if (values.empty()) return true;
  for (const auto& [key, value] : values) put(key, PrefValue{PrefValue::kInt, value, std::nullopt});
  return save("save", values.front().first);
}

bool PrefStore::setString(std::string_view key, std::string_view value) {
  put(key, PrefValue{PrefValue::kText, std::nullopt, std::string(value)});
  return save("save", key);
}

bool PrefStore::deleteKey(std::string_view key) {
  // An absent key triggers no save, so changes kept from an earlier failure wait for the next
  // write or retrySaving().
  if (!find(key)) return true;
  erase(std::string(key));
  return save("remove", key);
}

bool PrefStore::deleteAll() { return deleteAllExcept({}); }

bool PrefStore::deleteAllExcept(std::span<const std::string_view> keep) {
  // Keys are copied out first, because erasing from values_ while looping over it would invalidate
  // the loop's iterator.
  std::vector<std::string> gone;
  for (const auto& entry : values_) {
    if (std::find(keep.begin(), keep.end(), entry.first) == keep.end()) gone.push_back(entry.first);
  }
  for (const std::string& key : gone) erase(key);
  return save("clear", {});
}

bool PrefStore::waitingToSave() const {
  // A ReadOnly store can hold unsaved changes without waiting to save them, which is why its
  // writes report success.
  return !unsaved_.empty() && (persistence_ == Persistence::Saving || persistence_ == Persistence::Deferred);
}

bool PrefStore::save(std::string_view action, std::string_view key) {
  if (!waitingToSave()) return true;
  std::string error;
  if (trySave(waits_.writing, error)) return true;
  // Set here and not in retrySaving(), so the later "saved" line appears only after a failure that
  // was logged.
  failing_ = true;
  std::string line = "PrefStore: could not " + std::string(action);
  if (action != "clear") line += " '" + std::string(key) + "'";
  line += " in " + quoted(path_) + ": " + error;
  // The mode is checked after the try, since reopen() may just have made the store ReadOnly, and
  // then no further try will follow.
  store_log::error(line + (readOnly() ? "" : "; keeping it for this run and trying again"));
  return false;
}

bool PrefStore::retrySaving() {
  std::string error;
  return !waitingToSave() || trySave(waits_.writing, error);
}

// Call only while waitingToSave() holds: file_ is null in the other modes. `wait` goes in full to
// both the reopening and the commit, so a Deferred store can take longer than one wait.
bool PrefStore::trySave(std::chrono::milliseconds wait, std::string& error) {
  if (persistence_ == Persistence::Deferred && !reopen(wait, error)) return false;
  if (!file_->commit(unsaved_, wait, error)) return false;
  // Cleared only after a successful commit. If "a" fails to save and "b" is written next, both are
  // still here and go out in one commit.
  unsaved_.clear();
  if (failing_) {
    failing_ = false;
    Log::info("PrefStore: saved the changes kept for this run in " + quoted(path_));
  }
  // Runs last, so the listener finds the store with nothing unsaved.
  committed();
  return true;
}

bool PrefStore::reopen(std::chrono::milliseconds wait, std::string& error) {
  if (!lock_.owned()) {
    // Once won, the lock stays with the store even if the open below fails, so later tries skip
    // this step.
    lock_ = PrefFileLock::take(path_);
    if (lock_.state() == PrefFileLock::State::HeldElsewhere) {
      // Another instance started while the file couldn't be written: it owns the file now.
      persistence_ = Persistence::ReadOnly;
      store_log::error(kOwnedElsewhere);
      error = kOwnedElsewhere;
      return false;
    }
    if (!lock_.owned()) {
      error = lock_.problem();
      return false;
    }
  }
  PrefFileOpening opening = PrefFileRecovery::openForWriting(path_, wait);
  if (!opening.file) {
    // These two verdicts end the retries for this run, and a damaged file stays where it is. An
    // Unusable one leaves the store Deferred, so the next write tries again.
    if (opening.problem == PrefFileProblem::Damaged || opening.problem == PrefFileProblem::ReadOnly) {
      persistence_ = Persistence::ReadOnly;
      store_log::error("PrefStore: " + quoted(path_) + " can't be written (" + opening.detail +
                       "); changes will not be kept after this run");
    }
    error = opening.detail;
    return false;
  }
  // From here trySave() goes straight to file_, even if the commit that follows fails.
  file_ = std::move(opening.file);
  persistence_ = Persistence::Saving;
  return true;
}

}  // namespace engine
