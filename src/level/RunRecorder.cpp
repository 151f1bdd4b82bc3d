/*
 * Turns one attempt at a level into a result. The start clears the shared last run, stamps the
 * clock and restarts the vehicle's scratch count; the finish builds a new Run, rates it, offers it
 * to LevelRecords and then publishes it. `timing_` ties the two together: a finish with no start
 * before it does nothing.
 */
#include "level/RunRecorder.h"

#include "level/GameController.h"
#include "level/LevelRecords.h"
#include "level/ScratchCounter.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

engine::RunStatic<RunRecorder::Run> RunRecorder::last;

void RunRecorder::runStarted() {
  auto controller = GameController::Instance();
  // Leaves before the reset below, so the last run stays as it was.
  if (!controller || controller->isFreeMode) return;
  *last = Run{};
  timing_ = true;
  startedAt_ = engine::Time::time();
  if (ScratchCounter* counter = scratchCounter()) counter->restart();
  if (ghost) ghost->runStarted(controller->recordedLevel(), controller->currentVehicle);
}

void RunRecorder::runFinished() {
  auto controller = GameController::Instance();
  if (!timing_ || !controller) return;
  // Cleared at once, so a second finish of the same attempt records nothing.
  timing_ = false;
  Run run;
  run.completed = true;
  run.level = controller->recordedLevel();
  run.seconds = static_cast<float>(engine::Time::time() - startedAt_);
  if (const ScratchCounter* counter = scratchCounter()) run.scratches = counter->count();
  // Star times are indexed by currentLevelNo, while records are keyed by recordedLevel().
  const int played = controller->currentLevelNo;
  if (played < 0 || static_cast<std::size_t>(played) >= controller->levelInfo.size()) {
    engine::Log::error("RunRecorder: no star times for level " + std::to_string(played) +
                       "; the run earns one star");
    run.stars = 1;
  } else {
    run.starTimes = controller->levelInfo[static_cast<std::size_t>(played)].stars;
    run.stars = starsEarned(run.starTimes, run.seconds, run.scratches);
  }
  run.newBest = LevelRecords::record(run.level, run.seconds, run.stars, run.scratches);
  *last = run;
  if (ghost) ghost->runFinished(run.newBest);
}

ScratchCounter* RunRecorder::scratchCounter() {
  auto controller = GameController::Instance();
  const engine::GameObject* vehicle = controller ? controller->currentVehicle.get() : nullptr;
  return vehicle ? vehicle->getComponent<ScratchCounter>() : nullptr;
}
