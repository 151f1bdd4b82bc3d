/*
 * Maps between a rectangle on screen and the picker's hue, saturation and value, in both
 * directions. onPointerClick turns a screen point into fractions of the rectangle and writes them
 * to the picker; marker turns the picker's values back into fractions, which emit scales to pixels
 * for the mark. No colour is stored here: it is read from the picker on each call, so a change
 * made elsewhere shows at the next emit.
 */
#include "platform/widgets/ColorPickerSurface.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/Hsv.h"

namespace engine {

void ColorPickerSurface::onPointerClick(Vector2 screenPoint) {
  const auto* rect = gameObject().getComponent<RectTransform>();
  if (!picker || !rect) return;
  const Rect r = rect->screenRect();
  // An empty rectangle would make the divisions below divide by zero.
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const float across = std::clamp((screenPoint.x - r.x) / r.width, 0.0f, 1.0f);
  const float up = std::clamp((screenPoint.y - r.y) / r.height, 0.0f, 1.0f);
  // Starts from the current values so that the channels this part does not edit survive the tap.
  Hsv hsv = picker->hsv();
  if (part == Part::SaturationValue) {
    hsv.s = across;
    hsv.v = up;
  } else {
    // Hue 0 is at the top while `up` grows from the bottom: a tap a quarter of the way down gives
    // up 0.75 and hue 0.25. marker() must invert the same way.
    hsv.h = 1.0f - up;
  }
  picker->setHsv(hsv);
}

Vector2 ColorPickerSurface::marker() const {
  const Hsv hsv = picker ? picker->hsv() : Hsv{};
  return part == Part::SaturationValue ? Vector2{hsv.s, hsv.v} : Vector2{0.5f, 1.0f - hsv.h};
}

void ColorPickerSurface::emit(const UiPaintContext& context, std::vector<UiPrimitive>& out) const {
  const auto* rect = gameObject().getComponent<RectTransform>();
  if (!rect) return;
  const Rect r = rect->screenRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  // Flips y, as the element's rectangle counts up from the bottom and the primitives count down:
  // with a screen height of 600, y 100 and height 200, min.y is 300 and max.y 500.
  const Vector2 min{r.x, context.screenHeight - r.y - r.height}, max{r.x + r.width, context.screenHeight - r.y};
  const Hsv hsv = picker ? picker->hsv() : Hsv{};
  const Vector2 mark = marker();
  const Vector2 at{min.x + (max.x - min.x) * mark.x, max.y - (max.y - min.y) * mark.y};
  const Color clear{0, 0, 0, 0};
  if (part == Part::SaturationValue) {
    const Color hue = Hsv{hsv.h, 1.0f, 1.0f}.toColor();
    // Corners run top left, top right, bottom right, bottom left. White to hue across comes first,
    // then clear to black downwards over it; swapped, the opaque layer would cover the shading.
    out.push_back(UiGradient{min, max, {Color::white(), hue, hue, Color::white()}});
    out.push_back(UiGradient{min, max, {clear, clear, Color::black(), Color::black()}});
    // The wider black ring goes beneath the white one, so the mark keeps a dark edge on pale
    // colours.
    out.push_back(UiCircle{at, 9.0f, Color::black(), 24, 4.0f});
    out.push_back(UiCircle{at, 9.0f, Color::white(), 24, 2.0f});
    return;
  }
  constexpr int kBands = 6;  // red, yellow, green, cyan, blue, magenta, red: linear between them
  const float band = (max.y - min.y) / kBands;
  for (int i = 0; i < kBands; ++i) {
    const Color top = Hsv{static_cast<float>(i) / kBands, 1.0f, 1.0f}.toColor();
    const Color bottom = Hsv{static_cast<float>(i + 1) / kBands, 1.0f, 1.0f}.toColor();
    out.push_back(UiGradient{{min.x, min.y + band * static_cast<float>(i)}, {max.x, min.y + band * static_cast<float>(i + 1)},
                             {top, top, bottom, bottom}});
  }
  out.push_back(UiRectOutline{{min.x - 3, at.y - 4}, {max.x + 3, at.y + 4}, Color::black(), 2.0f, 3.0f});
  out.push_back(UiRectOutline{{min.x - 3, at.y - 4}, {max.x + 3, at.y + 4}, Color::white(), 2.0f, 1.5f});
}

}  // namespace engine
