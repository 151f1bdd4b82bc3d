/*
 * Composes the loading scene from the shared menu widgets, captioned "Get Ready".
 */
#include "scenes/LoadingScene.h"

#include "scenes/MenuWidgets.h"
#include "scenes/UiHelpersWiring.h"

void buildLoadingScene() {
  menu_widgets::loadingScene("Get Ready");
  ui_helpers_wiring::screenLayoutSwitch();
}
