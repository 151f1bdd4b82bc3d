#include "scenes/LevelChecker.h"

#include "platform/core/RunStatic.h"

namespace {

engine::RunStatic<std::shared_ptr<LevelChecker>> checker;

}  // namespace

void LevelChecker::install(std::shared_ptr<LevelChecker> given) { checker = std::move(given); }

LevelChecker* LevelChecker::installed() { return checker->get(); }
