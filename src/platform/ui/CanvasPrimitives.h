#pragma once

#include <vector>

#include "platform/ui/UiDrawable.h"

namespace engine {

/// Collects the screen UI's primitives: root canvases back to front, each subtree depth first,
/// each active object's enabled drawable components in their order.
class CanvasPrimitives {
 public:
  /// Replaces `out` with the primitives of every visible canvas.
  static void collect(const UiPaintContext& context, std::vector<UiPrimitive>& out);
  /// Returns whether one of `primitives` is an opaque square-cornered rectangle over the whole
  /// `width` × `height` pixel screen, so nothing drawn before the UI shows.
  static bool coverScreen(const std::vector<UiPrimitive>& primitives, float width, float height);
};

}  // namespace engine
