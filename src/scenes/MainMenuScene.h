#pragma once

/// Builds the main menu: play, garage, more games, privacy policy and rate us under
/// "Canvas/MainPanel", the coin balance, the first-run welcome bonus dialog and a back key that
/// asks to quit. A test build also draws the developer panel.
void buildMainMenuScene();
