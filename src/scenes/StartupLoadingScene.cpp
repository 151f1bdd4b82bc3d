#include "scenes/StartupLoadingScene.h"

#include "scenes/MenuWidgets.h"

void buildStartupLoadingScene() { menu_widgets::loadingScene("Curbside"); }
