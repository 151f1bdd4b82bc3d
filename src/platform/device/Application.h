#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The app as the device sees it: its identifier, links handed to the system, quitting.
class Application {
 public:
  /// Returns the app's identifier (package name), fixed by the build setting CURBSIDE_APP_ID.
  static const std::string& identifier();
  /// Hands `url` to the system's URL opener (see UrlOpener); refused schemes log one error line.
  static void openUrl(std::string_view url);
  /// Chooses how URLs are opened: headless records them, desktop launches the system opener.
  static void setHeadless(bool headless);
  /// Returns whether URLs are only recorded (the default of every run).
  static bool isHeadless();
  /// Asks the running engine to quit after this frame and logs that it did.
  static void quit();
  /// Returns whether the app is in the foreground with input focus; true until a window says not.
  static bool isFocused();
  /// Records focus lost (false: another window took it, or minimised) or regained; the window and
  /// automation call it, and the game pauses a drive on losing it.
  static void setFocused(bool focused);
};

}  // namespace engine
