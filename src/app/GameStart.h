#pragma once

#include <filesystem>

namespace engine {
class Engine;
}

/// Readies `engine` for the game, window or headless alike: the store in `storeFile`, the sound
/// reader, every scene registered and the start-up scene loading at the end of the first frame.
void startGame(engine::Engine& engine, const std::filesystem::path& storeFile, bool headless);
