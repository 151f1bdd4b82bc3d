/*
 * Works the hint out afresh on each update from the GameController's state, and hides the chip
 * while there is none.
 */
#include "scenes/HintChip.h"

#include "level/GameController.h"
#include "scenes/ControlWords.h"

namespace {

bool showing(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

}  // namespace

std::string HintChip::hintFor(const std::vector<LevelHint>& hints, int step) {
  for (const LevelHint& hint : hints) {
    if (hint.step == step) return hint.text;
  }
  return "";
}

std::string HintChip::current() {
  const engine::Ref<GameController> controller = GameController::Instance();
  if (!controller || controller->isFreeMode || !controller->currentVehicle) return "";
  if (showing(controller->objectiveScreen) || showing(controller->gameCompleteDialog) ||
      showing(controller->gameFailedDialog)) {
    return "";
  }
  // A negative level number turns huge in this cast, so the bound check below drops it too.
  const auto level = static_cast<std::size_t>(controller->currentLevelNo);
  if (level >= hints.size()) return "";
  // Made on the first frame that passes the checks above, then kept.
  if (!objective_) objective_.emplace(*controller);
  return control_words::written(hintFor(hints[level], objective_->step()), control_words::current());
}

void HintChip::update() {
  const std::string hint = current();
  const bool shown = !hint.empty();
  // Compared first, so setActive() runs only on a change.
  if (chip && chip->activeSelf() != shown) chip->setActive(shown);
  if (shown && text) text->setText(hint);
}
