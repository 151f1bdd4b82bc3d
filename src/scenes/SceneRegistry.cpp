#include "scenes/SceneRegistry.h"

#include "foundation/PrefsConstants.h"
#include "platform/core/Engine.h"
#include "scenes/GameCompleteScene.h"
#include "scenes/GamePlayScene.h"

void registerGameScenes(engine::Engine& engine) {
  using Ravelin::PrefsConstants;
  engine.registerScene(PrefsConstants::GAMEPLAY_SCENE_NAME(), buildGamePlayScene);
  engine.registerScene(PrefsConstants::GAME_COMPLETE_SCENE_NAME(), buildGameCompleteScene);
}
