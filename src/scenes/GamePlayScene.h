#pragma once

/// Builds the gameplay scene: every level under its own root, the free area, the vehicles, the
/// follow camera, two environments and the HUD panels, all wired to the GameController.
void buildGamePlayScene();
