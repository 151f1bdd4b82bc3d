#include "platform/store/PrefFileLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

PrefFileLock PrefFileLock::take(const std::filesystem::path& store) {
  std::filesystem::path file = store;
  file += ".lock";
  PrefFileLock lock;
  // A lock file we may only read still locks: flock needs no write access.
  lock.fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock.fd_ < 0 && (errno == EACCES || errno == EROFS)) lock.fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock.fd_ < 0) {
    lock.forbidden_ = errno == EACCES || errno == EROFS || errno == EPERM;
    lock.problem_ = "could not open '" + file.string() + "': " + std::strerror(errno);
    return lock;
  }
  // flock belongs to the open file, not the process: a second store in this process is refused
  // like a second instance. A file system without locks can't tell instances apart; the store
  // then writes as it did before locks existed.
  if (::flock(lock.fd_, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EAGAIN)) {
    lock.state_ = State::Owned;
  } else {
    lock.state_ = State::HeldElsewhere;
    ::close(lock.fd_);
    lock.fd_ = -1;
  }
  return lock;
}

PrefFileLock::PrefFileLock(PrefFileLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(other.state_),
      problem_(std::move(other.problem_)),
      forbidden_(other.forbidden_) {}

PrefFileLock& PrefFileLock::operator=(PrefFileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = other.state_;
    problem_ = std::move(other.problem_);
    forbidden_ = other.forbidden_;
  }
  return *this;
}

PrefFileLock::~PrefFileLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
