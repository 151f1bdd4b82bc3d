#pragma once

#include "platform/core/Color.h"

namespace engine {

/// A colour as hue, saturation and value, each in [0, 1] (hue 0 and 1 are both red).
struct Hsv {
  float h = 0.0f;
  float s = 0.0f;
  float v = 1.0f;

  /// Returns the hue, saturation and value of `color` (alpha is dropped; greys have hue 0).
  static Hsv fromColor(const Color& color);
  /// Returns the colour with alpha `alpha`.
  Color toColor(float alpha = 1.0f) const;
};

}  // namespace engine
