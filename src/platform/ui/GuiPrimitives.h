#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/GuiModule.h"
#include "platform/ui/UiPrimitive.h"

namespace engine {

class TextMeasure;

/// Turns what an immediate-mode GUI pass drew into primitives: buttons as framed rounded
/// rectangles with their caption centred, labels as text centred on their line.
class GuiPrimitives {
 public:
  /// The renderer's look for them, at scale 1.
  struct Style {
    Color button, border, text;
    float rounding;  // pixels
    float fontSize;  // pixels
  };

  /// Replaces `out` with the primitives of `elements` (GUI pixels: origin top left, y down),
  /// drawn `scale` times their size.
  static void collect(const std::vector<GuiModule::Element>& elements, float scale, const Style& style,
                      const TextMeasure& measure, std::vector<UiPrimitive>& out);
};

}  // namespace engine
