#pragma once

/// Builds the start-up loading scene the app opens in; it always continues to the main menu. It
/// also starts the connectivity watcher that serves the rest of the run.
void buildStartupLoadingScene();
