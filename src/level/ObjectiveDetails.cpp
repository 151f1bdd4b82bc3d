/*
 * Refreshes the objective panel's texts each frame from the GameController's current state.
 * lateUpdate() first settles whether a valid level is selected, shows or hides the star rows to
 * match, then fills in the lines. Unset text references are skipped.
 */
#include "level/ObjectiveDetails.h"

#include "level/GameController.h"
#include "level/StarConditions.h"
#include "level/Timer.h"

std::string ObjectiveDetails::levelLine(int level, float seconds) {
  return titledLine("Level " + std::to_string(level + 1), seconds);
}

std::string ObjectiveDetails::titledLine(const std::string& title, float seconds) {
  return title + "  \u00b7  Time limit " + Timer::format(seconds, false);
}

void ObjectiveDetails::lateUpdate() {
  const engine::Ref<GameController> controller = GameController::Instance();
  if (!controller) return;
  const auto level = static_cast<std::size_t>(controller->currentLevelNo);
  // A negative level number turns into a huge std::size_t in the cast above, so this one
  // comparison rejects both ends of the range.
  const bool isLevel = !controller->isFreeMode && level < controller->levelInfo.size();
  if (starConditions && starConditions->activeSelf() != isLevel) starConditions->setActive(isLevel);
  if (controller->isFreeMode) {
    if (text) text->setText("Free Mode");
    return;
  }
  if (!isLevel) return;
  const LevelInfo& info = controller->levelInfo[level];
  if (text) {
    // A player's own level changes only the title; the time still comes from levelInfo.
    text->setText(controller->ownLevel ? titledLine(controller->ownLevel->name, info.levelTime)
                                       : levelLine(controller->currentLevelNo, info.levelTime));
  }
  if (twoStarText) twoStarText->setText(StarConditions::requirement(info.stars, 2));
  if (threeStarText) threeStarText->setText(StarConditions::requirement(info.stars, 3));
}
