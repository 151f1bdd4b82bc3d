/*
 * Runs a level check in a child process and follows it through a pipe without blocking the caller.
 * start() writes the level to a temporary file and spawns the child; poll() drains the output and
 * looks for the child's end or a long silence. A check that has started ends in finish(), which
 * kills and reaps the child, closes the pipe and drops the folder. Since handling a line can lead
 * there, code that runs after drain() or handle() has to look at state_.running again.
 */
#include "app/ProcessLevelChecker.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

extern char** environ;

namespace {

constexpr std::size_t kMaxLine = 64 * 1024;  // a verdict is a few hundred bytes

// Why a child that ended with `status` left no verdict.
std::string howItEnded(int status) {
  if (WIFSIGNALED(status)) return "the check stopped on signal " + std::to_string(WTERMSIG(status));
  return "the check ended (exit code " + std::to_string(WEXITSTATUS(status)) + ") without a verdict";
}

}  // namespace

ProcessLevelChecker::ProcessLevelChecker(std::filesystem::path program, std::chrono::milliseconds timeout)
    : program_(std::move(program)), timeout_(timeout) {}

ProcessLevelChecker::~ProcessLevelChecker() { cancel(); }

std::filesystem::path ProcessLevelChecker::thisProgram() {
  // An unreadable link gives an empty path, which start() answers with an error.
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

void ProcessLevelChecker::endWithParent() {
  // The group kill covers a cancelled check; this covers a game that was killed itself.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
}

bool ProcessLevelChecker::start(const std::string& levelText, std::string& error) {
  cancel();
  state_ = State{};
  if (program_.empty()) {
    error = "The game's program can't be found to run the check";
    return false;
  }
  folder_ = std::make_unique<TemporaryFolder>();
  const std::filesystem::path file = folder_->path() / "level.json";
  {
    // The inner block closes the file before the child is spawned to read it.
    std::ofstream out(file, std::ios::binary);
    out << levelText;
    if (folder_->path().empty() || !out.flush()) {
      error = "The level could not be written for the check";
      folder_.reset();
      return false;
    }
  }
  int pipeEnds[2];
  // Close-on-exec keeps the pipe's own descriptors out of the child; the duplicate made on its
  // standard output does not carry the flag and stays open.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
    error = std::string("The check could not start: ") + std::strerror(errno);
    folder_.reset();
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::string arg0 = program_.string(), arg1 = "--check-level", arg2 = file.string();
  char* argv[] = {arg0.data(), arg1.data(), arg2.data(), nullptr};
  // A group of its own, so stopping the check also stops anything the child started.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // 0 makes the child the leader of a new group whose id is its pid, which is what lets finish()
  // signal -child_.
  posix_spawnattr_setpgroup(&attributes, 0);
  const int rc = posix_spawn(&child_, arg0.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  // As long as the parent held the write end, reading could not report the end of the output.
  close(pipeEnds[1]);
  // posix_spawn returns its error number, so the message uses rc and not errno.
  if (rc != 0) {
    close(pipeEnds[0]);
    child_ = -1;
    folder_.reset();
    error = "The check could not start: " + program_.string() + ": " + std::strerror(rc);
    return false;
  }
  output_ = pipeEnds[0];
  fcntl(output_, F_SETFL, fcntl(output_, F_GETFL) | O_NONBLOCK);
  heard_ = std::chrono::steady_clock::now();
  state_.running = true;
  return true;
}

LevelChecker::State ProcessLevelChecker::poll() {
  if (!state_.running) return state_;
  drain();
  if (!state_.running) return state_;
  int status = 0;
  if (waitpid(child_, &status, WNOHANG) == child_) {
    // Once reaped, the pid may be reused, so child_ is cleared before finish() could signal it.
    child_ = -1;
    drain();  // what it wrote before it ended
    if (state_.running) finish(howItEnded(status));
  } else if (std::chrono::steady_clock::now() - heard_ > timeout_) {
    char line[80];
    std::snprintf(line, sizeof line, "the check said nothing for %g s and was stopped",
                  static_cast<double>(timeout_.count()) / 1000.0);
    finish(line);
  }
  return state_;
}

void ProcessLevelChecker::cancel() {
  if (state_.running) finish("");
  state_.running = false;
}

void ProcessLevelChecker::drain() {
  char buffer[4096];
  while (state_.running && output_ >= 0) {
    const ssize_t got = read(output_, buffer, sizeof buffer);
    if (got <= 0) {
      if (got < 0 && errno == EINTR) continue;
      return;  // nothing more for now, or the child closed its end
    }
    // Output restarts the silence timeout, so a check may run longer than timeout_ as long as it
    // keeps writing.
    heard_ = std::chrono::steady_clock::now();
    pending_.append(buffer, static_cast<std::size_t>(got));
    // One read may hold several lines or part of one; an unfinished line waits in pending_ for the
    // next read. A handled line may end the check and clear pending_, hence the test of running at
    // each turn.
    for (std::size_t end; state_.running && (end = pending_.find('\n')) != std::string::npos;) {
      const std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      handle(line);
    }
    if (state_.running && pending_.size() > kMaxLine) finish("the check's output is not lines of JSON");
  }
}

void ProcessLevelChecker::handle(const std::string& line) {
  std::string error;
  if (state_.take(line, error)) finish(error);
}

void ProcessLevelChecker::finish(const std::string& error) {
  if (child_ > 0) {
    // The kill comes before the blocking wait, which would otherwise last as long as the check.
    // The wait is repeated when a signal interrupts it, so the child is not left as a zombie.
    kill(-child_, SIGKILL);
    int status = 0;
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
  }
  if (output_ >= 0) close(output_);
  output_ = -1;
  pending_.clear();
  // The folder is dropped only after the child is gone, since the child may still be reading the
  // level from it.
  folder_.reset();
  state_.running = false;
  state_.error = error;
}
