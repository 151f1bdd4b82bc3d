#pragma once

namespace engine {

/// The mouse cursor as the game wants it. The window applies it while it has input focus and
/// frees and shows the cursor whenever it loses focus, so a locked cursor never traps the player
/// in another program. Free and shown until set; back to that when the app run ends.
class Cursor {
 public:
  /// Locks the cursor to the window (true): it stays put and the mouse only moves the mouse axes.
  static void setLocked(bool locked);
  /// Returns whether the game asked for a locked cursor.
  static bool locked();
  /// Shows (true) or hides the cursor over the window.
  static void setVisible(bool visible);
  /// Returns whether the game asked for the cursor to be shown.
  static bool visible();
};

}  // namespace engine
