#pragma once

/// Builds the start-up loading scene the app opens in; it always continues to the main menu.
void buildStartupLoadingScene();
