/*
 * Sets up the level buttons and starts the level the player picks. On start it collects the
 * buttons of the chosen layout into levelsArray, stores their number for other scenes and then
 * sets each button and lock icon from the stored progress. A slot's index in that array is its
 * level number, so the order of the children decides which level a button's lock stands for.
 */
#include "menus/LevelManager.h"

#include <algorithm>
#include <string>

#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "menus/HelperFunctions.h"
#include "menus/SelectionScreensManager.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"

namespace Ravelin {
namespace {
constexpr int kLockIconChild = 1;
}  // namespace

void LevelManager::awake() { registerInstance(); }

void LevelManager::start() {
  bool collected = true;
  switch (levelSelectionType) {
    case LevelSelectionType::SimpleButtons:
      collected =
          useLayout(simpleButtonsParent, "simpleButtonsParent", simpleButtonsParent, scrollView);
      break;
    case LevelSelectionType::ScrollViewButtons:
      collected = useLayout(scrollViewButtonsParent, "scrollViewButtonsParent", scrollView,
                            simpleButtonsParent);
      break;
  }
  // Without its buttons the scene can't know the level count; a stored 0 would stop unlocking.
  if (collected) {
    // Null slots count too, so a switched-off child still adds a level. The result scene reads
    // this number to limit the next level.
    engine::PrefStore::active().setInt(PrefsConstants::TOTAL_LEVELS,
                                       static_cast<int>(levelsArray.size()));
  }
  manageUiLock();
}

// Collects from parent but switches shown and hidden, as the scroll layout's buttons sit under a
// different object from the one it shows. A missing parent leaves both layouts and levelsArray as
// they were.
bool LevelManager::useLayout(const engine::Ref<engine::GameObject>& parent, const char* parentName,
                             const engine::Ref<engine::GameObject>& shown,
                             const engine::Ref<engine::GameObject>& hidden) {
  if (!parent) {
    engine::Log::error(std::string("LevelManager: ") + parentName +
                       " missing; level count not stored");
    return false;
  }
  levelsArray = HelperFunctions::GetAllChildObjects(*parent, false);
  // For simple buttons shown is the parent checked above, so only scrollView can be missing here,
  // hence the fixed name.
  GameServices::setActive(shown, true, "LevelManager: scrollView");
  if (hidden) hidden->setActive(false);
  return true;
}

void LevelManager::manageUiLock() {
  const int open = engine::PrefStore::active().getInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, 0);
  for (std::size_t i = 0; i < levelsArray.size(); ++i) {
    const engine::Ref<engine::GameObject>& slot = levelsArray[i];
    if (!slot) continue;
    // The stored count works as the highest open index: 0 opens level 0, and 3 opens levels 0 to
    // 3. The signed comparison keeps a negative count from turning into a huge unsigned one.
    const bool unlocked = static_cast<long long>(i) <= open;
    const bool unavailable =
        std::find(unavailableLevels.begin(), unavailableLevels.end(), static_cast<int>(i)) != unavailableLevels.end();
    if (auto* button = slot->getComponent<engine::Button>()) {
      button->setInteractable(unlocked && !unavailable);
    } else {
      engine::Log::error("Level button '" + slot->name() + "' has no Button");
    }
    if (engine::Transform* lock = slot->transform().child(kLockIconChild)) {
      // An unavailable level can't be pressed but shows no lock either, whatever the progress; the
      // lock is kept for levels still to be earned.
      lock->gameObject().setActive(!unlocked && !unavailable);
    } else {
      engine::Log::error("Level button '" + slot->name() + "' has no lock icon (child 1)");
    }
  }
}

void LevelManager::selectLevel(int selectedLevel) {
  // Stored before the gameplay start is requested, so the choice is already in place by then; it
  // stays stored even if no screens manager is found.
  engine::PrefStore::active().setInt(PrefsConstants::SELECTED_LEVEL, selectedLevel);
  GameServices::playClickSound();
  if (auto screens = SelectionScreensManager::Instance()) {
    screens->startGamePlay();
  } else {
    engine::Log::error("No SelectionScreensManager in this scene; level not started");
  }
}

}  // namespace Ravelin
