/*
 * Turns a tap into hue, saturation or value, and the picker's current values back into a marker
 * position by the inverse mapping.
 */
#include "platform/widgets/ColorPickerSurface.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ColorPickerSurface::onPointerClick(Vector2 screenPoint) {
  const auto* rect = gameObject().getComponent<RectTransform>();
  if (!picker || !rect) return;
  const Rect r = rect->screenRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const float across = std::clamp((screenPoint.x - r.x) / r.width, 0.0f, 1.0f);
  const float up = std::clamp((screenPoint.y - r.y) / r.height, 0.0f, 1.0f);
  // Starts from the current values so the ones this part does not edit survive.
  Hsv hsv = picker->hsv();
  if (part == Part::SaturationValue) {
    hsv.s = across;
    hsv.v = up;
  } else {
    // Hue 0 is at the top: a tap a quarter of the way up gives 0.75.
    hsv.h = 1.0f - up;
  }
  picker->setHsv(hsv);
}

Vector2 ColorPickerSurface::marker() const {
  const Hsv hsv = picker ? picker->hsv() : Hsv{};
  return part == Part::SaturationValue ? Vector2{hsv.s, hsv.v} : Vector2{0.5f, 1.0f - hsv.h};
}

}  // namespace engine
