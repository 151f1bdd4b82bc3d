#pragma once

namespace engine {
class Engine;
}

/// Registers every scene of the game with the engine under the names of the settings asset.
void registerGameScenes(engine::Engine& engine);
