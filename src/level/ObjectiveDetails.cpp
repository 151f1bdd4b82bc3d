/*
 * Rebuilds the objective line from the controller's current state, leaving the old text when there
 * is no controller or matching level.
 */
#include "level/ObjectiveDetails.h"

#include "level/GameController.h"
#include "level/Timer.h"

std::string ObjectiveDetails::levelLine(int level, float seconds) {
  return "Level " + std::to_string(level + 1) + "  \u00b7  Time limit " + Timer::format(seconds, false);
}

void ObjectiveDetails::lateUpdate() {
  const engine::Ref<GameController> controller = GameController::Instance();
  if (!text || !controller) return;
  if (controller->isFreeMode) {
    text->setText("Free Mode");
    return;
  }
  // A negative level wraps to a huge unsigned value, so the one range check rejects it too.
  const auto level = static_cast<std::size_t>(controller->currentLevelNo);
  if (level >= controller->levelInfo.size()) return;
  text->setText(levelLine(controller->currentLevelNo, controller->levelInfo[level].levelTime));
}
