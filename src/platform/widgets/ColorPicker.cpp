#include "platform/widgets/ColorPicker.h"

#include <initializer_list>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// NaN fails both comparisons, so it is refused too.
bool inUnitRange(std::initializer_list<float> values) {
  for (float v : values) {
    if (!(v >= 0.0f && v <= 1.0f)) return false;
  }
  return true;
}

}  // namespace

void ColorPicker::setColor(const Color& color) {
  if (!inUnitRange({color.r, color.g, color.b, color.a})) {
    Log::error("ColorPicker on '" + gameObject().name() + "': colour channels must lie in [0, 1]");
    return;
  }
  if (color == color_) return;
  Hsv next = Hsv::fromColor(color);
  // Hue means nothing for a grey, nor saturation for black: keep what the player picked last.
  if (next.s == 0.0f || next.v == 0.0f) next.h = hsv_.h;
  if (next.v == 0.0f) next.s = hsv_.s;
  hsv_ = next;
  color_ = color;
  colorChanged_.invoke(color_);
}

void ColorPicker::setHsv(const Hsv& hsv) {
  if (!inUnitRange({hsv.h, hsv.s, hsv.v})) {
    Log::error("ColorPicker on '" + gameObject().name() + "': hue, saturation and value must lie in [0, 1]");
    return;
  }
  hsv_ = hsv;
  Color next = hsv.toColor(color_.a);
  if (next == color_) return;
  color_ = next;
  colorChanged_.invoke(color_);
}

}  // namespace engine
