#pragma once

/// Builds the level-selection scene: one button per level of the level table under
/// "Canvas/LevelSelectionPanel/Levels" ("Level0", "Level1", ..., each with its "Lock" icon), the
/// game-mode panel with free mode, the notice shown while free mode is closed, and a back key
/// that returns to the main menu.
void buildLevelSelectionScene();
