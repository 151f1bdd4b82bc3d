#include "scenes/LoadingScene.h"

#include "foundation/PrefsConstants.h"
#include "menus/LoadingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "scenes/GameplayHud.h"
#include "scenes/MenuWidgets.h"
#include "scenes/UiHelpersWiring.h"

void buildLoadingScene() {
  menu_widgets::loadingScene("Get Ready");
  ui_helpers_wiring::screenLayoutSwitch();
  // The level's HUD as the level opens, its objective shown, so its text sizes are baked during
  // the wait rather than in its first frames.
  if (auto* loader = engine::findObjectOfType<Ravelin::LoadingManager>()) {
    loader->screens[Ravelin::PrefsConstants::GAMEPLAY_SCENE_NAME()] =
        engine::Prefab("GameplayHud", []() -> engine::GameObject& {
          GameplayHud hud = GameplayHud::build();
          hud.objectivePanel.setActive(true);
          return hud.canvas;
        });
  }
}
