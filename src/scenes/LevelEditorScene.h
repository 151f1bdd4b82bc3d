#pragma once

#include <optional>

#include "level/LevelTable.h"

/// The editor scene's name, as scenes are opened by.
inline constexpr const char* kLevelEditorSceneName = "LevelEditor";

/// Builds the level editor over EditorSession's level: the ground seen from above, the palette
/// down the left, the tools down the right, undo, redo, ground, Save and Test drive along the top
/// and the selection's fields at the bottom; phones get layouts of their own.
void buildLevelEditorScene();

/// Starts editing `layout` (My level `id` when set) and opens the editor through the loading scene.
void openLevelEditor(LevelLayout layout, std::optional<int> id);
