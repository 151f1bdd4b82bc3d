#pragma once

#include "platform/core/Vector2.h"

namespace engine {

/// One pointer in a frame: the mouse, or a finger on a touch screen. Several can be held at once
/// (a thumb on Gas while the other steers).
struct Pointer {
  /// The mouse's id; fingers take 1 and up, the lowest free one when they touch.
  static constexpr int kMouse = 0;

  int id = kMouse;
  Vector2 position;   // screen pixels, origin lower left
  bool held = false;  // pressed (the mouse's left button, a finger on the screen)
  bool down = false;  // went down this frame
  bool up = false;    // went up this frame
};

}  // namespace engine
