#pragma once

#include <functional>

namespace engine {

/// Whether the system's text input is on: while it is, the window turns typing into typed text
/// (InputState::typeText), and a phone or a phone's browser shows its on-screen keyboard. Off
/// until a text entry asks; without a window (tests, headless runs) only the flag changes.
class TextInput {
 public:
  /// Makes `show` what switches the system's text input on (true) and off (empty: none).
  static void install(std::function<void(bool)> show);
  /// Switches text input on; the on-screen keyboard comes up where there is one.
  static void start();
  /// Switches text input off; the on-screen keyboard goes away.
  static void stop();
  /// Returns whether text input is on.
  static bool active();
};

}  // namespace engine
