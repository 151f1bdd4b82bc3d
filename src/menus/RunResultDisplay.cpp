/*
 * Fills in the result screen once, on its first frame, from the last recorded run; the time and
 * stars stay untouched unless the level succeeded and the run was completed.
 */
#include "menus/RunResultDisplay.h"

#include <cstdio>

#include "level/GameController.h"
#include "level/LevelRecords.h"
#include "level/RunRecorder.h"

std::string RunResultDisplay::timeLine(float seconds, float best) {
  char line[64];
  std::snprintf(line, sizeof line, "Time %.1f s   Best %.1f s", static_cast<double>(seconds),
                static_cast<double>(best));
  return line;
}

void RunResultDisplay::start() {
  const RunRecorder::Run& run = RunRecorder::lastRun();
  const bool shown = *GameController::levelCompleteStatus == LevelCompleteStatus::Successful && run.completed;
  if (newBest) newBest->setActive(shown && run.newBest);
  if (!shown) return;
  // Without a stored best the run's own time stands in, so both figures match.
  if (timeText) timeText->setText(timeLine(run.seconds, LevelRecords::bestTime(run.level).value_or(run.seconds)));
  if (stars) stars->reveal(run.stars);
}
