/*
 * Translates SDL's keyboard, mouse, controller and touch values into the engine's keys, axes and
 * screen points. The functions keep no state, so each result depends on its arguments alone. An
 * input without a counterpart gives an empty optional, which the caller has to check. The two
 * point functions answer in drawable pixels with y counted up from the bottom, where SDL counts
 * down from the top.
 */
#include "platform/sdl_gl/InputMapping.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Scancodes name a key's place on the keyboard rather than its letter, so W, A, S and D stay
// together on other layouts. Several codes may share one Key, as Return and the keypad's Enter do.
std::optional<Key> keyForScancode(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: return Key::Return;
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_R: return Key::R;
    case SDL_SCANCODE_P: return Key::P;
    case SDL_SCANCODE_F1: return Key::F1;
    case SDL_SCANCODE_F2: return Key::F2;
    case SDL_SCANCODE_PAUSE: return Key::Pause;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_F: return Key::F;
    case SDL_SCANCODE_I: return Key::I;
    case SDL_SCANCODE_O: return Key::O;
    case SDL_SCANCODE_C: return Key::C;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    default: return std::nullopt;
  }
}

// SDL's yrel grows downwards; the sign is turned so that moving the mouse up gives a positive y.
Vector2 mouseAxesFromMotion(int xrel, int yrel) {
  return {static_cast<float>(xrel) * kMouseAxisPerPixel, static_cast<float>(-yrel) * kMouseAxisPerPixel};
}

// SDL reports a flipped wheel with its sign reversed, so negating it again gives the same axis for
// the same notch direction.
float wheelAxisFromTurn(float notches, bool flipped) {
  return (flipped ? -notches : notches) * kWheelAxisPerNotch;
}

// Without focus the requested state is ignored and the default mode returned. Locking wins over
// visibility: locked and visible together give a locked, hidden cursor.
CursorMode cursorModeFor(bool locked, bool visible, bool focused) {
  if (!focused) return {};
  return {locked, visible && !locked};
}

std::optional<Key> keyForControllerButton(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
    case SDL_CONTROLLER_BUTTON_A: return Key::Return;
    case SDL_CONTROLLER_BUTTON_B: return Key::Escape;
    case SDL_CONTROLLER_BUTTON_X: return Key::Space;
    case SDL_CONTROLLER_BUTTON_START: return Key::Pause;
    case SDL_CONTROLLER_BUTTON_Y: return Key::C;
    default: return std::nullopt;
  }
}

std::optional<ControllerAxis> axisForController(SDL_GameControllerAxis axis, int value) {
  // The raw range is -32768 to 32767, so full negative travel lands just past -1 and is clamped.
  const float travel = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: {
      // What lies beyond the dead zone is stretched back to 0..1, so steering starts from zero at
      // its edge instead of jumping. With a dead zone of 0.2, a travel of -0.6 leaves 0.4 / 0.8 =
      // 0.5, and copysign makes it -0.5.
      const float beyond = std::max(0.0f, std::fabs(travel) - kStickDeadZone) / (1.0f - kStickDeadZone);
      return ControllerAxis{"Steer", std::copysign(beyond, travel)};
    }
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return ControllerAxis{"Throttle", std::max(0.0f, travel)};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return ControllerAxis{"Brake", std::max(0.0f, travel)};
    default: return std::nullopt;
  }
}

// Enter also maps to a Key in keyForScancode whether or not Alt is held, so a caller asking both
// functions gets an answer from each for Alt+Enter.
bool togglesFullScreen(SDL_Scancode scancode, bool altHeld) {
  if (scancode == SDL_SCANCODE_F11) return true;
  return altHeld && (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER);
}

Vector2 screenPointFromMouse(int mouseX, int mouseY, int windowWidth, int windowHeight,
                             int drawableWidth, int drawableHeight) {
  // High-DPI windows report the mouse in window units but draw in more pixels.
  const float sx = windowWidth > 0 ? static_cast<float>(drawableWidth) / windowWidth : 1.0f;
  const float sy = windowHeight > 0 ? static_cast<float>(drawableHeight) / windowHeight : 1.0f;
  // The half moves the point to the pixel's centre before scaling. In an 800 × 600 window drawn at
  // 1600 × 1200, mouse (0, 0) becomes (1, 1199), and the bottom row, 599, gets y = 1.
  return {(static_cast<float>(mouseX) + 0.5f) * sx,
          (static_cast<float>(windowHeight - mouseY) - 0.5f) * sy};
}

// Finger positions are fractions of the window, so only the drawable size matters: y = 0.25 on a
// height of 1000 gives 750. Clamping keeps a touch reported past the edge on the border.
Vector2 screenPointFromFinger(float fingerX, float fingerY, int drawableWidth, int drawableHeight) {
  return {std::clamp(fingerX, 0.0f, 1.0f) * static_cast<float>(drawableWidth),
          (1.0f - std::clamp(fingerY, 0.0f, 1.0f)) * static_cast<float>(drawableHeight)};
}

}  // namespace engine
