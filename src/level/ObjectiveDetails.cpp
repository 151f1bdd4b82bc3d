#include "level/ObjectiveDetails.h"

#include <cmath>
#include <cstdio>

#include "level/GameController.h"

std::string ObjectiveDetails::levelLine(int level, float seconds) {
  const long whole = std::max(0L, std::lround(seconds));
  char time[32];
  std::snprintf(time, sizeof time, "%02ld:%02ld", whole / 60, whole % 60);
  return "Level " + std::to_string(level + 1) + "  \u00b7  Time limit " + time;
}

void ObjectiveDetails::lateUpdate() {
  const engine::Ref<GameController> controller = GameController::Instance();
  if (!text || !controller) return;
  if (controller->isFreeMode) {
    text->setText("Free Mode");
    return;
  }
  const auto level = static_cast<std::size_t>(controller->currentLevelNo);
  if (level >= controller->levelInfo.size()) return;
  text->setText(levelLine(controller->currentLevelNo, controller->levelInfo[level].levelTime));
}
