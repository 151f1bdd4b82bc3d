/*
 * Converts between RGB and HSV by splitting the hue circle into six sectors, with red at 0.
 */
#include "platform/widgets/Hsv.h"

#include <algorithm>
#include <cmath>

namespace engine {

Hsv Hsv::fromColor(const Color& c) {
  float max = std::max({c.r, c.g, c.b});
  float min = std::min({c.r, c.g, c.b});
  float delta = max - min;
  Hsv out{0.0f, max > 0.0f ? delta / max : 0.0f, max};
  // A grey has no hue; returning here also avoids dividing by zero.
  if (delta <= 0.0f) return out;
  // The colour (1, 0, 0.5) gives sector -0.5 and hue -0.083, which the wrap below lifts to 0.917.
  float sector = max == c.r   ? (c.g - c.b) / delta
                 : max == c.g ? 2.0f + (c.b - c.r) / delta
                              : 4.0f + (c.r - c.g) / delta;
  out.h = sector / 6.0f;
  if (out.h < 0.0f) out.h += 1.0f;
  return out;
}

Color Hsv::toColor(float alpha) const {
  // Hue 1 wraps to 0, so the sector stays below 6.
  float sector = std::fmod(h, 1.0f) * 6.0f;
  int i = static_cast<int>(sector);
  float f = sector - static_cast<float>(i);
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  switch (i) {
    case 0: return {v, t, p, alpha};
    case 1: return {q, v, p, alpha};
    case 2: return {p, v, t, alpha};
    case 3: return {p, q, v, alpha};
    case 4: return {t, p, v, alpha};
    default: return {v, p, q, alpha};
  }
}

}  // namespace engine
