/*
 * Turns menu clicks into scene changes or opened links, and draws an immediate-mode developer
 * panel in test builds. Both scene buttons share openFromMenu, which places the start-up ad only
 * when the main menu is the active scene. The panel works straight on the preference store and the
 * coin manager, and its one piece of state between passes is whether a wipe awaits confirmation.
 */
#include "menus/MainMenuButtonHandler.h"

#include "ads/AdsHandler.h"
#include "economy/CoinManager.h"
#include "foundation/GameServices.h"
#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Gui.h"

namespace Ravelin {
namespace {
constexpr int kCoinsGift = 1000000;
constexpr int kDefaultTotalLevels = 10;
}  // namespace

const std::string& MainMenuButtonHandler::moreAppsUrl() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const std::string url = CURBSIDE_MORE_APPS_URL;
  return url;
}

const std::string& MainMenuButtonHandler::privacyPolicyUrl() {
  static const std::string url = CURBSIDE_PRIVACY_POLICY_URL;
  return url;
}

void MainMenuButtonHandler::startLevelSelection() {
  openFromMenu(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
}

void MainMenuButtonHandler::startGarage() { openFromMenu(PrefsConstants::GARAGE_SCENE_NAME()); }

void MainMenuButtonHandler::openFromMenu(const std::string& sceneName) {
  if (engine::Engine::current().activeScene().name() == PrefsConstants::MAIN_MENU_SCENE_NAME()) {
    GameServices::placeAd(&AdsHandler::showStartupAd, "start-up ad");
  }
  GameServices::openThroughLoading(sceneName);
  GameServices::playClickSound();
}

void MainMenuButtonHandler::moreAppsButtonPressed() {
  engine::Application::openUrl(moreAppsUrl());
  GameServices::playClickSound();
}

void MainMenuButtonHandler::privacyPolicyButtonPressed() {
  engine::Application::openUrl(privacyPolicyUrl());
  GameServices::playClickSound();
}

void MainMenuButtonHandler::rateUsButtonPressed() {
  GameServices::playClickSound();
  engine::Application::openUrl(GameServices::storePageUrl());
}

void MainMenuButtonHandler::onGUI() {
  // Leaves before any button is drawn; since drawing and click handling are the same call, this
  // also disables their actions.
  if (!GameSettings::getIsTestBuild()) return;
  engine::PrefStore& store = engine::PrefStore::active();
  // One slip of the mouse would wipe a tester's whole set-up: the wipe asks first.
  if (!confirmingDelete_) {
    // The click result becomes the new state, so the confirm and cancel buttons replace this one
    // from the next pass on.
    confirmingDelete_ = engine::Gui::button("Delete Pref");
  } else if (engine::Gui::button("Confirm Delete Pref")) {
    // Reset along with the wipe, so the panel returns to the single delete button.
    confirmingDelete_ = false;
    store.deleteAll();
    engine::Log::info("Pref Deleted");
  } else if (engine::Gui::button("Cancel")) {
    confirmingDelete_ = false;
  }
  if (engine::Gui::button("Coins Gift")) {
    if (auto wallet = CoinManager::Instance()) {
      wallet->AddCoins(kCoinsGift);
    } else {
      engine::Log::error("No CoinManager in this scene; coin gift skipped");
    }
  }
  if (engine::Gui::button("Unlock Levels")) {
    // Storing the total itself opens everything, because the level grid unlocks indices up to and
    // including the count: 10 covers levels 0 to 9. The default applies until a total has been
    // stored.
    store.setInt(PrefsConstants::UNLOCKED_LEVELS_COUNT,
                 store.getInt(PrefsConstants::TOTAL_LEVELS, kDefaultTotalLevels));
  }
}

}  // namespace Ravelin
