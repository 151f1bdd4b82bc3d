#pragma once

/// Builds the main menu: play, garage, more games, privacy policy and rate us under
/// "Canvas/MainPanel" (buttons that pop when tapped), the coin balance, the first-run welcome
/// bonus dialog, the banner at the top and a back key that asks to quit. A test build also draws
/// the developer panel, with a button that shows and hides the on-screen log console.
void buildMainMenuScene();
