#pragma once

/// Builds the level-selection scene: one button per level of the level table under
/// "Canvas/LevelSelectionPanel/Levels" ("Level0", "Level1", ..., each with its "Lock" icon, and an
/// "Unavailable" mark when its file could not be read), shown ten to a page with
/// "PreviousPageButton", "NextPageButton" and "PageText" beside the grid; the game-mode panel with
/// free mode, the notice shown while free mode is closed, and a back key that returns to the main
/// menu.
void buildLevelSelectionScene();
