#pragma once

#include <chrono>
#include <string>

#include "scenes/LevelChecker.h"

/// The browser's LevelChecker: the same check as the desktop's worker process, run by a second
/// instance of the game's module in a dedicated Web Worker (BrowserCheckWorker.js), so the page's
/// frames go on. The level text goes to the worker in a message; its progress and verdict lines
/// come back in messages that poll() takes each frame. A worker that can't start, fails, or says
/// nothing for kTimeout is stopped, with one line saying why.
class BrowserLevelChecker : public LevelChecker {
 public:
  static constexpr std::chrono::seconds kTimeout{60};

  /// Ends a worker still running.
  ~BrowserLevelChecker() override;

  /// The worker's side: checks the level file text `levelText` and prints its lines on standard
  /// output, which the worker posts to the page. Returns 0.
  static int checkInWorker(const std::string& levelText);

  bool start(const std::string& levelText, std::string& error) override;
  State poll() override;
  void cancel() override;

 private:
  void handle(const std::string& line);
  // Ends the check: the worker is stopped; `error` says why when there is no verdict.
  void finish(const std::string& error);

  std::chrono::steady_clock::time_point heard_;  // when the worker last said something
  State state_;
};
