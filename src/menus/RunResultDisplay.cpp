/*
 * Turns the last recorded run into the result screen's texts, stars and effects, once, in start;
 * the run must be recorded by then, as nothing here refreshes the screen later. Displays left
 * unset are skipped one by one, so a screen may carry just some of them.
 */
#include "menus/RunResultDisplay.h"

#include <cstdio>

#include "level/GameController.h"
#include "level/LevelRecords.h"
#include "level/RunRecorder.h"
#include "level/StarConditions.h"

namespace {

constexpr engine::Color kMet{0.6f, 0.92f, 0.6f, 1.0f};
constexpr engine::Color kMissed{1.0f, 0.62f, 0.55f, 1.0f};

}  // namespace

std::string RunResultDisplay::timeLine(float seconds, float best) {
  char line[64];
  // A line over 63 characters is cut short rather than written past the buffer.
  std::snprintf(line, sizeof line, "Time %.1f s   Best %.1f s", static_cast<double>(seconds),
                static_cast<double>(best));
  return line;
}

std::string RunResultDisplay::scratchesLine(int scratches, std::optional<int> best) {
  std::string line = "Scratches " + std::to_string(scratches);
  if (best) line += "   Best " + std::to_string(*best);
  return line;
}

void RunResultDisplay::fill(const Condition& condition, int count, const RunRecorder::Run& run) {
  // The stars and the text colour follow this one result, while the wording comes from outcome,
  // given the same values.
  const bool met = meets(run.starTimes, count, run.seconds, run.scratches);
  for (const auto& star : condition.stars) {
    if (star) StarRow::paint(*star, met);
  }
  if (!condition.text) return;
  condition.text->setText(StarConditions::outcome(run.starTimes, count, run.seconds, run.scratches));
  condition.text->setColor(met ? kMet : kMissed);
}

void RunResultDisplay::start() {
  const RunRecorder::Run& run = RunRecorder::lastRun();
  const bool shown = *GameController::levelCompleteStatus == LevelCompleteStatus::Successful && run.completed;
  // Set before the early return, so the badge is also hidden after a failed level.
  if (newBest) newBest->setActive(shown && run.newBest);
  if (!shown) return;
  // Without a stored best time the run's own stands in: 17.8 s then shows as both.
  if (timeText) timeText->setText(timeLine(run.seconds, LevelRecords::bestTime(run.level).value_or(run.seconds)));
  if (scratchesText) scratchesText->setText(scratchesLine(run.scratches, LevelRecords::bestScratches(run.level)));
  if (stars) stars->reveal(run.stars);
  if (confetti && run.stars >= 3) confetti->burst(StarRow::revealSeconds(run.stars));
  fill(twoStars, 2, run);
  fill(threeStars, 3, run);
}
