/*
 * Keeps the screen's metrics in one shared state and hands them out in pixels. Size, insets and
 * density are stored unscaled and multiplied by the capture scale only when read, so ending a
 * capture brings back the earlier figures without setting them again. Sizes, inset pairs and
 * densities that fail their check are logged and leave the state as it was.
 */
#include "platform/ui/Screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/RunStatic.h"

namespace engine {
namespace {
struct State {
  int width = 1280;
  int height = 720;
  int captureScale = 1;
  bool fullScreen = false;
  bool fullScreenSupported = false;
  Rect fullScreenSwitch;
  Screen::Insets insets;
  float pixelsPerPoint = 1.0f;
};
RunStatic<State> g_size;
}  // namespace

int Screen::width() { return g_size->width * g_size->captureScale; }
int Screen::height() { return g_size->height * g_size->captureScale; }
int Screen::captureScale() { return g_size->captureScale; }
void Screen::setCaptureScale(int scale) { g_size->captureScale = std::max(1, scale); }

void Screen::setSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::error("Screen size " + std::to_string(width) + " x " + std::to_string(height) +
               " is not a size; keeping " + std::to_string(g_size->width) + " x " +
               std::to_string(g_size->height));
    return;
  }
  g_size->width = width;
  g_size->height = height;
}

Screen::Insets Screen::safeInsets() {
  const Insets& in = g_size->insets;
  const int s = g_size->captureScale;
  // An inset of 40 at capture scale 2 reads as 80, the same share of the doubled width.
  return {in.left * s, in.top * s, in.right * s, in.bottom * s};
}

void Screen::setSafeInsets(Insets insets) {
  insets = {std::max(0, insets.left), std::max(0, insets.top), std::max(0, insets.right), std::max(0, insets.bottom)};
  // Both sides are unscaled pixels, so a running capture does not alter the outcome. At width
  // 1280, 640 on both sides is refused, while 640 and 639 pass. The size stored now is what
  // counts, so set a new size before the insets meant for it.
  if (insets.left + insets.right >= g_size->width || insets.top + insets.bottom >= g_size->height) {
    Log::error("Safe insets leave no screen between them; keeping the ones before");
    return;
  }
  g_size->insets = insets;
}

float Screen::pixelsPerPoint() { return g_size->pixelsPerPoint * static_cast<float>(g_size->captureScale); }

void Screen::setPixelsPerPoint(float pixels) {
  // The negated test also catches NaN, for which every ordered comparison is false.
  if (!(pixels > 0.0f)) {
    Log::error("Screen pixels per point must be above 0; keeping " + std::to_string(g_size->pixelsPerPoint));
    return;
  }
  g_size->pixelsPerPoint = pixels;
}

bool Screen::fullScreen() { return g_size->fullScreen; }
void Screen::setFullScreen(bool on) { g_size->fullScreen = on; }
bool Screen::fullScreenSupported() { return g_size->fullScreenSupported; }
void Screen::setFullScreenSupported(bool supported) { g_size->fullScreenSupported = supported; }
void Screen::setFullScreenSwitch(Rect pixels) { g_size->fullScreenSwitch = pixels; }
// The empty Rect left behind contains no point, so a mark serves one read.
Rect Screen::takeFullScreenSwitch() { return std::exchange(g_size->fullScreenSwitch, Rect{}); }

}  // namespace engine
