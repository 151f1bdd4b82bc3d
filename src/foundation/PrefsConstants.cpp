/*
 * Serves scene names from one shared copy of the values in GameSettings. Every accessor goes
 * through sceneNames(), which fills the copy on the first call and then just returns it. The
 * settings must therefore be in place before any accessor runs, because asking for one name fixes
 * all of them.
 */
#include "foundation/PrefsConstants.h"

#include "foundation/GameSettings.h"
#include "platform/core/RunStatic.h"

namespace Ravelin {
namespace {

struct SceneNames {
  bool filled = false;
  std::string mainMenu;
  std::string loading;
  std::string startUpLoading;
  std::string gamePlay;
  std::string gameComplete;
  std::string levelSelection;
  std::string garage;
};

engine::RunStatic<SceneNames> names;

const SceneNames& sceneNames() {
  SceneNames& n = *names;
  // A flag rather than a test for an empty name, so an empty name from the settings still counts
  // as copied.
  if (!n.filled) {
    n.mainMenu = GameSettings::getMainMenuSceneName();
    n.loading = GameSettings::getLoadingSceneName();
    n.startUpLoading = GameSettings::getStartupLoadingSceneName();
    n.gamePlay = GameSettings::getGamePlaySceneName();
    n.gameComplete = GameSettings::getGameCompleteSceneName();
    n.levelSelection = GameSettings::getLevelSelectionSceneName();
    n.garage = GameSettings::getGarageSceneName();
    // Set last: if a getter throws, the next call copies everything again.
    n.filled = true;
  }
  return n;
}

}  // namespace

const std::string& PrefsConstants::MAIN_MENU_SCENE_NAME() { return sceneNames().mainMenu; }
const std::string& PrefsConstants::LOADING_SCENE_NAME() { return sceneNames().loading; }
const std::string& PrefsConstants::START_UP_LOADING_SCENE_NAME() {
  return sceneNames().startUpLoading;
}
const std::string& PrefsConstants::GAMEPLAY_SCENE_NAME() { return sceneNames().gamePlay; }
const std::string& PrefsConstants::GAME_COMPLETE_SCENE_NAME() { return sceneNames().gameComplete; }
const std::string& PrefsConstants::LEVEL_SELECTION_SCENE_NAME() {
  return sceneNames().levelSelection;
}
const std::string& PrefsConstants::GARAGE_SCENE_NAME() { return sceneNames().garage; }

}  // namespace Ravelin
