#pragma once

#include <optional>

#include <SDL_scancode.h>

#include "platform/core/Input.h"
#include "platform/core/Vector2.h"

namespace engine {

/// Returns the engine key a physical key stands for (arrows and WASD drive, Escape is back), or
/// nullopt for keys the game doesn't read.
std::optional<Key> keyForScancode(SDL_Scancode scancode);

/// Returns the screen point (pixels, origin lower left, y up) of the mouse at window coordinates
/// (`mouseX`, `mouseY`, origin top left), for a window of `windowWidth` × `windowHeight` whose
/// drawable is `drawableWidth` × `drawableHeight` pixels. Points at the centre of the pixel.
Vector2 screenPointFromMouse(int mouseX, int mouseY, int windowWidth, int windowHeight,
                             int drawableWidth, int drawableHeight);

}  // namespace engine
