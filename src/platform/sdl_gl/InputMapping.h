#pragma once

#include <optional>

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include "platform/core/Input.h"
#include "platform/core/Vector2.h"

namespace engine {

/// Returns the engine key a physical key stands for (arrows and WASD drive, Escape is back, Pause
/// pauses), or nullopt for keys the game doesn't read.
std::optional<Key> keyForScancode(SDL_Scancode scancode);

/// Mouse-axis units per pixel of mouse motion.
inline constexpr float kMouseAxisPerPixel = 0.1f;
/// "Mouse ScrollWheel" units per notch of the wheel.
inline constexpr float kWheelAxisPerNotch = 0.1f;

/// Returns "Mouse X" and "Mouse Y" (right and up positive) for a motion of (`xrel`, `yrel`)
/// window pixels (y down).
Vector2 mouseAxesFromMotion(int xrel, int yrel);
/// Returns "Mouse ScrollWheel" for a vertical wheel turn of `notches` (away from the user
/// positive unless `flipped`, the system's natural scrolling).
float wheelAxisFromTurn(float notches, bool flipped);

/// How the window holds the cursor.
struct CursorMode {
  bool relative = false;  // SDL relative mouse mode: locked in place and hidden
  bool shown = true;
  bool operator==(const CursorMode&) const = default;
};
/// Returns the cursor mode for the game's wish (`locked`, `visible`): granted while the window has
/// input focus, free and shown while it has not.
CursorMode cursorModeFor(bool locked, bool visible, bool focused);

/// Returns the engine key a game-controller button stands for: the d-pad as the arrows (drive,
/// and move the menu focus), A as Return (press the focused button), B as Escape (back), X as
/// Space (handbrake), Start as Pause; nullopt for the rest.
std::optional<Key> keyForControllerButton(SDL_GameControllerButton button);

/// A driving axis and its value.
struct ControllerAxis {
  const char* name;  // "Steer" (-1 left to 1 right), "Throttle" or "Brake" (0 to 1)
  float value;
};
/// Stick travel (fraction of full) that reads as centred, so a worn stick doesn't creep.
inline constexpr float kStickDeadZone = 0.15f;
/// Returns the driving axis a game-controller axis feeds at raw `value` (SDL's -32768 to 32767):
/// the left stick's x steers, the right trigger is the throttle, the left trigger the brake;
/// nullopt for the rest. The stick's dead zone is cut out and the rest rescaled to full travel.
std::optional<ControllerAxis> axisForController(SDL_GameControllerAxis axis, int value);

/// Returns whether a key press toggles fullscreen: F11, or Enter with Alt held.
bool togglesFullScreen(SDL_Scancode scancode, bool altHeld);

/// Returns the screen point (pixels, origin lower left, y up) of the mouse at window coordinates
/// (`mouseX`, `mouseY`, origin top left), for a window of `windowWidth` × `windowHeight` whose
/// drawable is `drawableWidth` × `drawableHeight` pixels. Points at the centre of the pixel.
Vector2 screenPointFromMouse(int mouseX, int mouseY, int windowWidth, int windowHeight,
                             int drawableWidth, int drawableHeight);

/// Returns the screen point (pixels, origin lower left, y up) of a finger at SDL's touch
/// coordinates (`fingerX`, `fingerY`: 0 to 1 across the window from its top left) on a drawable of
/// `drawableWidth` × `drawableHeight` pixels.
Vector2 screenPointFromFinger(float fingerX, float fingerY, int drawableWidth, int drawableHeight);

}  // namespace engine
