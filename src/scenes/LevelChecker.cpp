/*
 * Holds the run's shared checker and folds worker output lines into a State.
 */
#include "scenes/LevelChecker.h"

#include "platform/core/RunStatic.h"

namespace {

engine::RunStatic<std::shared_ptr<LevelChecker>> checker;

}  // namespace

void LevelChecker::install(std::shared_ptr<LevelChecker> given) { checker = std::move(given); }

// The pointer is borrowed: a later install() may destroy its checker.
LevelChecker* LevelChecker::installed() { return checker->get(); }

bool LevelChecker::State::take(const std::string& line, std::string& why) {
  CheckLine read = CheckVerdict::read(line, why);
  if (read.progress) {
    progress = *read.progress;
    return false;
  }
  if (read.verdict) {
    verdict = std::move(read.verdict);
    progress = 1.0;
    why.clear();
  }
  // An unreadable line also ends the check, keeping the old progress; `running` and `error` are
  // left to the caller.
  return true;
}
