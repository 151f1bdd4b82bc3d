#include "menus/SelectionScreensManager.h"

#include "ads/AdsHandler.h"
#include "foundation/PrefsConstants.h"
#include "menus/MenuServices.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {

engine::RunStatic<engine::Ref<SelectionScreensManager>> SelectionScreensManager::instance;

engine::Ref<SelectionScreensManager> SelectionScreensManager::Instance() { return *instance; }

void SelectionScreensManager::awake() { instance = engine::Ref<SelectionScreensManager>(this); }

void SelectionScreensManager::start() {
  engine::PrefStore& store = engine::PrefStore::active();
  store.setInt(PrefsConstants::SELECTED_LEVEL, 0);
  store.setInt(PrefsConstants::FREE_MODE, 0);
}

void SelectionScreensManager::startGamePlay() {
  MenuServices::playClickSound();
  MenuServices::openThroughLoading(PrefsConstants::GAMEPLAY_SCENE_NAME());
}

void SelectionScreensManager::startFreeMode() {
  MenuServices::playClickSound();
  engine::PrefStore& store = engine::PrefStore::active();
  if (store.getInt(PrefsConstants::UNLOCKED_LEVELS_COUNT, 0) < levelToUnlockForFreeMode) {
    MenuServices::setActive(noticeScreen, true, "SelectionScreensManager: noticeScreen");
    return;
  }
  store.setInt(PrefsConstants::FREE_MODE, 1);
  MenuServices::openThroughLoading(PrefsConstants::GAMEPLAY_SCENE_NAME());
}

void SelectionScreensManager::showLevelSelectionPanel() {
  MenuServices::playClickSound();
  MenuServices::setActive(gameModePanel, false, "SelectionScreensManager: gameModePanel");
  MenuServices::setActive(levelSelectionPanel, true,
                          "SelectionScreensManager: levelSelectionPanel");
}

void SelectionScreensManager::showGameModePanel() {
  MenuServices::playClickSound();
  MenuServices::setActive(gameModePanel, true, "SelectionScreensManager: gameModePanel");
  MenuServices::setActive(levelSelectionPanel, false,
                          "SelectionScreensManager: levelSelectionPanel");
}

void SelectionScreensManager::NoticeOkButton() {
  MenuServices::playClickSound();
  MenuServices::setActive(noticeScreen, false, "SelectionScreensManager: noticeScreen");
}

void SelectionScreensManager::backToMainMenu() {
  MenuServices::openThroughLoading(PrefsConstants::MAIN_MENU_SCENE_NAME());
  MenuServices::playClickSound();
  MenuServices::placeAd(&AdsHandler::showBackToHomeAd, "back-to-home ad");
}

void SelectionScreensManager::backToGarage() {
  MenuServices::openThroughLoading(PrefsConstants::GARAGE_SCENE_NAME());
  MenuServices::playClickSound();
}

}  // namespace Ravelin
