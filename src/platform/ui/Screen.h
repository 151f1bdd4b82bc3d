#pragma once

namespace engine {

/// The size of the screen (window or device) in pixels, in the current orientation. Runners set
/// it from the window; headless runs and tests set it as they like. 1280 × 720 until set; back to
/// that when the app run ends.
class Screen {
 public:
  /// Returns the width in pixels.
  static int width();
  /// Returns the height in pixels.
  static int height();
  /// Sets the size in pixels; a size below 1 × 1 logs an error and is ignored.
  static void setSize(int width, int height);
};

}  // namespace engine
