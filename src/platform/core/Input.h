#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Pointer.h"
#include "platform/core/Vector3.h"

namespace engine {

/// Keys the game reads. Escape doubles as the phone's back key; F, I, O, P and W/A/S/D also
/// serve the screenshot and fly-camera tool. One key a line, so additions merge cleanly.
enum class Key {
  Escape,
  Space,
  Return,
  Up,
  Down,
  Left,
  Right,
  W,
  A,
  S,
  D,
  R,
  P,
  F1,
  F2,
  LeftShift,
  F,
  I,
  O,
  Pause,  // the keyboard's Pause key and a gamepad's Start
  Tab,    // moves the menu focus; with Shift back
  RightShift,
  C,  // the keyboard's C and a gamepad's Y: the next camera view
  Backspace,
  Count
};

/// Returns the key's name as the automation interface spells it ("escape", "space", "w", ...);
/// `keyFromName` is its inverse and yields Key::Count for an unknown name.
std::string_view keyName(Key key);
Key keyFromName(std::string_view name);

/// One input fed to an InputState, as a recorded run keeps it.
struct InputEvent {
  enum class Kind { Press, Release, Axis, Pointer, MouseMove, Wheel, ReleaseAll, Text };
  Kind kind = Kind::Press;
  Key key = Key::Count;  // Press, Release
  std::string axis{};    // Axis
  float x = 0.0f;        // Axis: the value; Pointer: x; MouseMove: dx; Wheel: the turns
  float y = 0.0f;        // Pointer: y; MouseMove: dy
  bool down = false;     // Pointer
  int pointer = Pointer::kMouse;  // Pointer: which one
  std::string text{};              // Text: the characters typed, UTF-8
};

/// Key, pointer and axis state of one frame. Runners, tests and the window feed events between
/// frames; the engine applies them at the start of the next frame, where they stay visible until
/// that frame ends.
class InputState {
 public:
  void pressKey(Key key);
  void releaseKey(Key key);
  void setAxis(std::string name, float value);
  /// Moves pointer `id` (Pointer::kMouse or a finger) to (`x`, `y`) screen pixels, held or not,
  /// for the next frame. A finger exists from its press to the frame that sees it lifted; one
  /// pressed and lifted between the same two frames is down and up in that one frame.
  void setPointer(float x, float y, bool down, int id = Pointer::kMouse);
  /// Adds mouse motion, in axis units (right and up positive), to the next frame's "Mouse X" and
  /// "Mouse Y".
  void moveMouse(float dx, float dy);
  /// Adds wheel turns, in axis units (away from the user positive), to the next frame's
  /// "Mouse ScrollWheel".
  void scrollWheel(float amount);
  /// Lets go of everything for the next frame: every key up, every pointer up where it is, every
  /// axis back to 0 (the window lost focus, so no release would ever arrive).
  void releaseAll();
  /// Adds `utf8`, characters the keyboard typed (a text input event), to the next frame's
  /// typedText().
  void typeText(const std::string& utf8);
  /// Feeds `event` as the call of its kind would.
  void feed(const InputEvent& event);
  /// Calls `listener` with every event fed from now on, from any source (null: none).
  void setFeedListener(std::function<void(const InputEvent&)> listener) { listener_ = std::move(listener); }

  bool key(Key k) const { return held_[index(k)]; }
  bool keyDown(Key k) const { return down_[index(k)]; }
  bool keyUp(Key k) const { return up_[index(k)]; }
  /// Returns an axis; the three mouse axes are this frame's motion and read 0 in a frame
  /// without any.
  float axis(std::string_view name) const;
  /// Returns whether the axis `name` was ever set in this run (a device that gives it).
  bool hasAxis(std::string_view name) const { return axes_.contains(std::string(name)); }
  /// Returns the characters typed since the last frame, UTF-8; empty in a frame without any.
  const std::string& typedText() const { return typed_; }
  /// Returns this frame's pointers in the order they were pressed: the mouse first while it is
  /// not held, then each one held or lifted this frame.
  const std::vector<Pointer>& pointers() const { return pointers_; }
  /// The primary pointer, which single-pointer code (the immediate-mode GUI, hovering) follows:
  /// the first pressed of those held or lifted this frame, otherwise the mouse.
  Vector3 pointerPosition() const;
  bool pointerHeld() const { return primary().held; }
  bool pointerDown() const { return primary().down; }
  bool pointerUp() const { return primary().up; }
  /// Returns whether the player last pressed with a finger rather than a key (Escape, a phone's
  /// back key too, aside), a pad's button or the mouse; before any press, whether the device has
  /// a touch screen.
  bool touchedLast() const { return touchedLast_.value_or(touchScreen_); }
  /// Says whether the device has a touch screen (the window, each frame).
  void setTouchScreen(bool present) { touchScreen_ = present; }

  /// Applies the events fed since the last frame (engine, frame start).
  void beginFrame();

 private:
  static std::size_t index(Key k) { return static_cast<std::size_t>(k); }
  struct PendingKey {
    Key key;
    bool pressed;
  };
  std::vector<PendingKey> pending_;
  bool held_[static_cast<std::size_t>(Key::Count)] = {};
  bool down_[static_cast<std::size_t>(Key::Count)] = {};
  bool up_[static_cast<std::size_t>(Key::Count)] = {};
  const Pointer& primary() const;
  void setPendingPointer(const Pointer& state);
  void applyPendingPointers();

  std::unordered_map<std::string, float> axes_;
  std::vector<Pointer> pointers_{Pointer{}};  // the mouse is always there
  std::vector<Pointer> pendingPointers_;      // the last state fed of each (down: pressed since the last frame)
  float pendingMouseX_ = 0.0f;
  float pendingMouseY_ = 0.0f;
  float pendingWheel_ = 0.0f;
  float mouseX_ = 0.0f;
  float mouseY_ = 0.0f;
  float wheel_ = 0.0f;
  std::string pendingTyped_;
  std::string typed_;
  std::function<void(const InputEvent&)> listener_;
  std::optional<bool> touchedLast_;  // none until the first press
  bool touchScreen_ = false;
};

/// Game-facing reads of the current frame's input.
class Input {
 public:
  /// Returns whether `key` is held this frame.
  static bool getKey(Key key);
  /// Returns whether `key` went down this frame.
  static bool getKeyDown(Key key);
  /// Returns whether `key` went up this frame.
  static bool getKeyUp(Key key);
  /// Returns an axis value ("Horizontal", "Mouse X", "Acceleration X", ...); 0 when never set.
  /// "Mouse X" and "Mouse Y" are this frame's mouse motion (one unit per 10 pixels on the desktop)
  /// and "Mouse ScrollWheel" its wheel turn (0.1 a notch).
  static float getAxis(std::string_view name);
  /// Returns the pointer position in screen pixels (x right, y up).
  static Vector3 mousePosition();
  /// Returns whether the pointer button is held.
  static bool getMouseButton();
  /// Returns whether the player last pressed with a finger (InputState::touchedLast).
  static bool touchedLast();
};

}  // namespace engine
