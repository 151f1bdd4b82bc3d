/*
 * Sets up the loading screen, then adds the connectivity watcher and layout switch.
 */
#include "scenes/StartupLoadingScene.h"

#include "scenes/MenuWidgets.h"
#include "scenes/UiHelpersWiring.h"

void buildStartupLoadingScene() {
  menu_widgets::loadingScene("Curbside");
  ui_helpers_wiring::connectivityWatcher();
  ui_helpers_wiring::screenLayoutSwitch();
}
