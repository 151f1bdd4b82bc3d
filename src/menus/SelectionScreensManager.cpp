/*
 * Switches the panels of the level-selection scene and leads out of it to gameplay, the garage or
 * the main menu. What gameplay is to run is passed through the preference store: start resets the
 * level and the free-mode flag, and startFreeMode raises the flag before it opens the scene. The
 * exits hand their target to openThroughLoading instead of loading it here.
 */
#include "menus/SelectionScreensManager.h"

#include "ads/AdsHandler.h"
#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {

void SelectionScreensManager::awake() { registerInstance(); }

void SelectionScreensManager::start() {
  engine::PrefStore& store = engine::PrefStore::active();
  // startGamePlay writes neither value, so without these resets a free-mode flag from an earlier
  // visit would still be set when it opens the gameplay scene.
  store.setInt(PrefsConstants::SELECTED_LEVEL, 0);
  store.setInt(PrefsConstants::FREE_MODE, 0);
  GameServices::setActive(freeModeLock,
                          store.getInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, 0) < levelToUnlockForFreeMode,
                          "SelectionScreensManager: freeModeLock");
}

void SelectionScreensManager::startGamePlay() {
  GameServices::playClickSound();
  GameServices::openThroughLoading(PrefsConstants::GAMEPLAY_SCENE_NAME());
}

void SelectionScreensManager::startFreeMode() {
  GameServices::playClickSound();
  engine::PrefStore& store = engine::PrefStore::active();
  // Reads the count again, because the lock picture is set just once, in start. With
  // levelToUnlockForFreeMode at 5, a count of 4 brings up the notice and leaves the flag at 0,
  // while 5 goes on.
  if (store.getInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, 0) < levelToUnlockForFreeMode) {
    GameServices::setActive(noticeScreen, true, "SelectionScreensManager: noticeScreen");
    return;
  }
  store.setInt(PrefsConstants::FREE_MODE, 1);
  GameServices::openThroughLoading(PrefsConstants::GAMEPLAY_SCENE_NAME());
}

// Leaves myLevelsPanel as it is; showGameModePanel is the method that closes it.
void SelectionScreensManager::showLevelSelectionPanel() {
  GameServices::playClickSound();
  GameServices::setActive(gameModePanel, false, "SelectionScreensManager: gameModePanel");
  GameServices::setActive(levelSelectionPanel, true,
                          "SelectionScreensManager: levelSelectionPanel");
}

void SelectionScreensManager::showGameModePanel() {
  GameServices::playClickSound();
  GameServices::setActive(gameModePanel, true, "SelectionScreensManager: gameModePanel");
  GameServices::setActive(levelSelectionPanel, false,
                          "SelectionScreensManager: levelSelectionPanel");
  // Tested for null here, so a scene without this panel can still return to the mode panel.
  if (myLevelsPanel) myLevelsPanel->setActive(false);
}

void SelectionScreensManager::showMyLevelsPanel() {
  GameServices::playClickSound();
  GameServices::setActive(gameModePanel, false, "SelectionScreensManager: gameModePanel");
  GameServices::setActive(myLevelsPanel, true, "SelectionScreensManager: myLevelsPanel");
}

void SelectionScreensManager::NoticeOkButton() {
  GameServices::playClickSound();
  GameServices::setActive(noticeScreen, false, "SelectionScreensManager: noticeScreen");
}

void SelectionScreensManager::backToMainMenu() {
  GameServices::openThroughLoading(PrefsConstants::MAIN_MENU_SCENE_NAME());
  GameServices::playClickSound();
  // Of the two ways back, just this one places an ad; backToGarage opens its scene and clicks.
  GameServices::placeAd(&AdsHandler::showBackToHomeAd, "back-to-home ad");
}

void SelectionScreensManager::backToGarage() {
  GameServices::openThroughLoading(PrefsConstants::GARAGE_SCENE_NAME());
  GameServices::playClickSound();
}

}  // namespace Ravelin
