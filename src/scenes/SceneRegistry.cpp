/*
 * Ties each scene's name to the function that builds it. The builders are passed on as functions
 * and none is called here.
 */
#include "scenes/SceneRegistry.h"

#include "foundation/PrefsConstants.h"
#include "platform/core/Engine.h"
#include "scenes/GameCompleteScene.h"
#include "scenes/GamePlayScene.h"
#include "scenes/GarageScene.h"
#include "scenes/LevelEditorScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StartupLoadingScene.h"

// A scene must be listed here under the same name that is used to load it.
void registerGameScenes(engine::Engine& engine) {
  using Ravelin::PrefsConstants;
  engine.registerScene(PrefsConstants::START_UP_LOADING_SCENE_NAME(), buildStartupLoadingScene);
  engine.registerScene(PrefsConstants::MAIN_MENU_SCENE_NAME(), buildMainMenuScene);
  engine.registerScene(PrefsConstants::LEVEL_SELECTION_SCENE_NAME(), buildLevelSelectionScene);
  engine.registerScene(PrefsConstants::GARAGE_SCENE_NAME(), buildGarageScene);
  // The one name that comes from a constant of its own instead of PrefsConstants.
  engine.registerScene(kLevelEditorSceneName, buildLevelEditorScene);
  engine.registerScene(PrefsConstants::LOADING_SCENE_NAME(), buildLoadingScene);
  engine.registerScene(PrefsConstants::GAMEPLAY_SCENE_NAME(), buildGamePlayScene);
  engine.registerScene(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), buildGameCompleteScene);
}
