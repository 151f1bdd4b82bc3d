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
};

}  // namespace engine
