#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Ownership of a store file between game instances: an advisory lock on the file beside it,
/// `<store>.lock`, held while the owning store is open. The system drops it when the owner exits,
/// however it ends, so a crash never leaves a store locked for good.
class PrefFileLock {
 public:
  enum class State {
    Owned,          // this store may write the file
    HeldElsewhere,  // another instance owns the file
    Unavailable,    // the lock file can't be opened; problem() says why
  };

  /// Takes the lock of the store file `store` without waiting, creating the lock file if needed.
  static PrefFileLock take(const std::filesystem::path& store);

  PrefFileLock() = default;
  PrefFileLock(PrefFileLock&& other) noexcept;
  PrefFileLock& operator=(PrefFileLock&& other) noexcept;
  PrefFileLock(const PrefFileLock&) = delete;
  PrefFileLock& operator=(const PrefFileLock&) = delete;
  /// Lets go of the lock.
  ~PrefFileLock();

  State state() const { return state_; }
  bool owned() const { return state_ == State::Owned; }
  /// Returns why the lock file can't be opened; empty otherwise.
  const std::string& problem() const { return problem_; }
  /// Returns whether the lock file can't be opened for lack of permission or a read-only folder,
  /// which no later retry fixes (a full disk, by contrast, may free up).
  bool forbidden() const { return forbidden_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string problem_;
  bool forbidden_ = false;
};

}  // namespace engine
