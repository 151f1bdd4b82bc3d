#pragma once

#include <filesystem>

#include "platform/render/GraphicsQuality.h"

namespace engine {
class Engine;
}

/// Readies `engine` for the game, window or headless alike: the store in `storeFile`, the sound
/// reader, every scene registered and the start-up scene loading at the end of the first frame.
void startGame(engine::Engine& engine, const std::filesystem::path& storeFile, bool headless);
/// Readies `engine` like startGame on the store already installed.
void startGameOnInstalledStore(engine::Engine& engine, bool headless);
/// Readies `engine` for the game on the store already installed: the sound reader, every scene
/// registered and the store's retries of kept writes; loads no scene.
void prepareGame(engine::Engine& engine, bool headless);

/// Returns where a desktop run puts captures given by relative names: $XDG_PICTURES_DIR/Curbside
/// when that variable holds an absolute folder, else the captures folder beside the store
/// ($XDG_DATA_HOME/curbside/captures).
std::filesystem::path desktopCapturesFolder();

/// Returns the graphics quality in the running game's store (High when unset or unknown).
engine::GraphicsQuality storedGraphicsQuality();
/// Returns the samples a pixel the window is opened with at `quality`.
int multisamplesFor(engine::GraphicsQuality quality);
