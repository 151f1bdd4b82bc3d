#include "scenes/LoadingScene.h"

#include "scenes/MenuWidgets.h"

void buildLoadingScene() { menu_widgets::loadingScene("Get Ready"); }
