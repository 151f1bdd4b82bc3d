#pragma once

#include "platform/ui/Rect.h"

namespace engine {

/// The size of the screen (window or device) in pixels, in the current orientation. Runners set
/// it from the window; headless runs and tests set it as they like. 1280 × 720 until set; back to
/// that when the app run ends.
class Screen {
 public:
  /// Returns the width in pixels (times the capture scale).
  static int width();
  /// Returns the height in pixels (times the capture scale).
  static int height();
  /// Sets the size in pixels; a size below 1 × 1 logs an error and is ignored.
  static void setSize(int width, int height);
  /// Returns how many pixels one screen pixel is drawn as: 1, except while a capture larger than
  /// the screen is drawn.
  static int captureScale();
  /// Draws the screen `scale` times larger, as a capture does: width() and height() grow by it,
  /// so canvases scaled from a reference resolution lay out for the larger picture, and canvases
  /// of constant pixel size grow by it too. 1 (the default) ends it; below 1 counts as 1.
  static void setCaptureScale(int scale);

  /// Pixels at each edge that a notch, rounded corners or the system's bars may cover.
  struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };
  /// Returns the edges to keep the screen UI out of, in pixels (times the capture scale); root
  /// canvases lay out inside them. None until set; back to none when the app run ends.
  static Insets safeInsets();
  /// Sets those edges in pixels; negative ones count as 0, and a pair leaving under 1 pixel
  /// between them is ignored with an error line.
  static void setSafeInsets(Insets insets);

  /// Returns how many screen pixels one point (a CSS pixel, about 1/160 inch on a phone) covers:
  /// 1 until a runner that knows the display's density sets it.
  static float pixelsPerPoint();
  /// Sets the pixels per point; a value not above 0 logs an error and is ignored.
  static void setPixelsPerPoint(float pixels);

  /// Returns whether the game asks to fill the display (borderless fullscreen); false until set.
  static bool fullScreen();
  /// Asks for fullscreen on or off; a desktop window follows at its next event pump, elsewhere
  /// nothing changes on screen.
  static void setFullScreen(bool on);
  /// Returns whether this run has a window that can go fullscreen; false until a window says so.
  static bool fullScreenSupported();
  static void setFullScreenSupported(bool supported);
  /// Marks where a tap switches fullscreen (screen pixels, y up), for a window that must switch
  /// within the tap's own event (a browser's page); whoever shows the switch marks it every frame.
  static void setFullScreenSwitch(Rect pixels);
  /// Returns the rectangle marked since the last call and forgets it (empty: no switch shows).
  static Rect takeFullScreenSwitch();
};

}  // namespace engine
