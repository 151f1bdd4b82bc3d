#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>

#include "app/TemporaryFolder.h"
#include "scenes/LevelChecker.h"

/// The desktop's LevelChecker: the game's own program in check mode (`--check-level FILE`) as
/// a child process, the level text in a file of a private temporary folder, its progress and
/// verdict read as JSON lines from its standard output without blocking. A child that dies
/// without a verdict, says something else or says nothing for kTimeout (a drive takes a few
/// seconds at most) is stopped, with one line saying why.
class ProcessLevelChecker : public LevelChecker {
 public:
  static constexpr std::chrono::seconds kTimeout{60};

  /// Checks with `program` (the game's executable), giving up on a child silent for `timeout`.
  explicit ProcessLevelChecker(std::filesystem::path program, std::chrono::milliseconds timeout = kTimeout);
  /// Ends a child still running.
  ~ProcessLevelChecker() override;
  ProcessLevelChecker(const ProcessLevelChecker&) = delete;
  ProcessLevelChecker& operator=(const ProcessLevelChecker&) = delete;

  /// Returns the running program's own executable; empty when the system doesn't say.
  static std::filesystem::path thisProgram();
  /// Makes this process, a check's child, end when the game that started it ends (Linux).
  static void endWithParent();

  bool start(const std::string& levelText, std::string& error) override;
  State poll() override;
  void cancel() override;

 private:
  // Reads what the child wrote; handles each whole line.
  void drain();
  void handle(const std::string& line);
  // Ends the check: the child is killed if it still runs and reaped, the pipe closed.
  void finish(const std::string& error);

  std::filesystem::path program_;
  std::chrono::milliseconds timeout_;
  std::unique_ptr<TemporaryFolder> folder_;
  pid_t child_ = -1;
  int output_ = -1;  // the read end of the child's standard output
  std::string pending_;  // output not yet ending in a line break
  std::chrono::steady_clock::time_point heard_;  // when the child last wrote
  State state_;
};
