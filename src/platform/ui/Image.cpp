#include "platform/ui/Image.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "platform/core/Angles.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiEventSystem.h"

namespace engine {
namespace {

// The width of a face's focus ring and of its shadow's spread, in pixels: both follow its size.
float edgeSize(Vector2 min, Vector2 max) { return std::max(3.0f, std::min(max.x - min.x, max.y - min.y) * 0.06f); }

// `r` (screen pixels, y up) grown by the safe insets on every side.
Rect grownByInsets(Rect r) {
  const Screen::Insets in = Screen::safeInsets();
  return {r.x - static_cast<float>(in.left), r.y - static_cast<float>(in.bottom),
          r.width + static_cast<float>(in.left + in.right), r.height + static_cast<float>(in.top + in.bottom)};
}

// White over a dark edge, a gap outside the face: plain on orange, on white and on the sky alike.
void emitFocusRing(Vector2 min, Vector2 max, float rounding, std::vector<UiPrimitive>& out) {
  const float width = edgeSize(min, max);  // the gap outside the face is as wide
  const float gap = width * 1.5f;
  const Vector2 grow{gap, gap};
  out.push_back(UiRectOutline{min - grow, max + grow, Color{20 / 255.0f, 30 / 255.0f, 60 / 255.0f, 230 / 255.0f},
                              rounding + gap, width + 2.0f});
  out.push_back(UiRectOutline{min - grow, max + grow, Color::white(), rounding + gap, width});
}

// A pie cut from the rectangle, clockwise from the origin's edge. Between the rectangle's corners
// its boundary is straight, so one triangle per stretch between corners is exact.
void emitPie(const Rect& r, float screenHeight, int origin, float amount, Color color, std::vector<UiPrimitive>& out) {
  if (amount <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  const float half[2] = {r.width * 0.5f, r.height * 0.5f};
  const Vector2 centre = r.center();
  const float startDegrees = -90.0f + 90.0f * static_cast<float>(origin);  // bottom, right, top, left
  const float sweep = 360.0f * amount;
  std::vector<float> stops{0.0f, sweep};
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      const float corner = std::atan2(sy * half[1], sx * half[0]) * kRadToDeg;
      const float along = std::fmod(std::fmod(startDegrees - corner, 360.0f) + 360.0f, 360.0f);
      if (along > 0.0f && along < sweep) stops.push_back(along);
    }
  }
  std::sort(stops.begin(), stops.end());
  auto edgePoint = [&](float along) {
    const float radians = (startDegrees - along) * kDegToRad;
    const float dx = std::cos(radians), dy = std::sin(radians);
    const float t = std::min(std::abs(dx) > 1e-6f ? half[0] / std::abs(dx) : FLT_MAX,
                             std::abs(dy) > 1e-6f ? half[1] / std::abs(dy) : FLT_MAX);
    return Vector2{centre.x + dx * t, screenHeight - (centre.y + dy * t)};
  };
  const Vector2 middle{centre.x, screenHeight - centre.y};
  // Feathered edges would leave see-through seams between the triangles.
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    out.push_back(UiPolygon{{middle, edgePoint(stops[i]), edgePoint(stops[i + 1])}, color, false});
  }
}

// An arc of a circle inscribed in the rectangle, clockwise from the origin's edge like the pie.
void emitRing(const Rect& r, float screenHeight, int origin, float amount, float thickness, Color color,
              std::vector<UiPrimitive>& out) {
  if (amount <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  const float radius = std::min(r.width, r.height) * 0.5f;
  const float width = radius * thickness;
  const Vector2 centre = r.center();
  // Screen y runs down here: clockwise on screen is increasing angle.
  const float start = (90.0f - 90.0f * static_cast<float>(origin)) * kDegToRad;
  const float sweep = 2.0f * 3.14159265f * amount;
  const int segments = std::max(8, static_cast<int>(64 * amount));
  out.push_back(UiArc{{centre.x, screenHeight - centre.y}, radius - width * 0.5f, start, start + sweep, segments, width,
                      color, amount >= 1.0f});
}

}  // namespace

void Image::setFillOrigin(int origin) {
  if (origin < 0 || origin > 3) {
    Log::error("Image on '" + gameObject().name() + "': fill origin " + std::to_string(origin) +
               " is outside 0-3; keeping " + std::to_string(fillOrigin_));
    return;
  }
  fillOrigin_ = origin;
}

void Image::setFillAmount(float amount) {
  // Tested before the clamp, which would let a NaN through because its comparisons are all false.
  if (std::isnan(amount)) {
    Log::error("Image on '" + gameObject().name() + "': fill amount is not a number; ignored");
    return;
  }
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

void Image::emit(const UiPaintContext& context, std::vector<UiPrimitive>& out) const {
  const RectTransform* rect = gameObject().getComponent<RectTransform>();
  if (!rect) return;
  Rect r = rect->screenRect();
  if (coversInsets_) r = grownByInsets(r);
  const float screenHeight = context.screenHeight;
  if (rotation_ != 0.0f) {
    emitTurned(context, screenHeight, out);
    return;
  }
  // Texture coordinates of the part shown: t runs down the picture, y up the screen.
  Vector2 uvMin{0.0f, 0.0f}, uvMax{1.0f, 1.0f};
  if (type_ == Type::Filled) {
    const float amount = fillAmount_;
    const bool fromFar = fillOrigin_ == 1;  // right or top
    switch (fillMethod_) {
      case FillMethod::Horizontal:
        if (fromFar) r.x += r.width * (1.0f - amount);
        r.width *= amount;
        (fromFar ? uvMin.x : uvMax.x) = fromFar ? 1.0f - amount : amount;
        break;
      case FillMethod::Vertical:
        if (fromFar) r.y += r.height * (1.0f - amount);
        r.height *= amount;
        (fromFar ? uvMax.y : uvMin.y) = fromFar ? amount : 1.0f - amount;
        break;
      case FillMethod::Radial360:
        if (ringThickness_ > 0.0f) {
          emitRing(r, screenHeight, fillOrigin_, amount, ringThickness_, color(), out);
        } else {
          emitPie(r, screenHeight, fillOrigin_, amount, color(), out);
        }
        return;
    }
  }
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const float rounding = std::min(cornerRadius_ * rect->screenScale().y, std::min(r.width, r.height) * 0.5f);
  const Vector2 min{r.x, screenHeight - r.y - r.height}, max{r.x + r.width, screenHeight - r.y};
  const Color look = lookIn(context);
  if (shadow_) out.push_back(UiShadow{min, max, rounding, edgeSize(min, max), color().a, !sprite_ && look.a >= 1.0f});
  if (sprite_) {
    out.push_back(UiImage{min, max, uvMin, uvMax, look, rounding, sprite_.get()});
  } else {
    out.push_back(UiRect{min, max, look, rounding});
  }
  if (context.events && context.events->focusedObject() == &gameObject()) emitFocusRing(min, max, rounding, out);
}

// The picture as a quad turned about the rectangle's centre (clockwise on screen).
void Image::emitTurned(const UiPaintContext& context, float screenHeight, std::vector<UiPrimitive>& out) const {
  const Rect r = gameObject().getComponent<RectTransform>()->screenRect();
  const float radians = rotation_ * kDegToRad;
  const float c = std::cos(radians), s = std::sin(radians);
  const Vector2 centre = r.center();
  auto corner = [&](float x, float y) {  // x right, y down from the centre, in pixels
    return Vector2{centre.x + x * c - y * s, screenHeight - centre.y + x * s + y * c};
  };
  const float w = r.width * 0.5f, h = r.height * 0.5f;
  out.push_back(UiQuad{{corner(-w, -h), corner(w, -h), corner(w, h), corner(-w, h)}, lookIn(context), sprite_.get()});
}

// A button's face shows its state: greyed when it takes no taps, darker while pressed, lighter
// under the mouse.
Color Image::lookIn(const UiPaintContext& context) const {
  Color c = color();
  const auto* button = gameObject().getComponent<Button>();
  if (!button) return c;
  auto scaled = [&c](float k) { return Color{std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; };
  if (!button->interactable()) {
    const float grey = (c.r + c.g + c.b) / 3.0f;
    return {grey * 0.6f, grey * 0.6f, grey * 0.6f, c.a};
  }
  if (context.events && context.events->pressedObject() == &gameObject()) return scaled(0.75f);
  if (context.events && context.events->hoveredObject() == &gameObject()) return scaled(1.12f);
  return c;
}

}  // namespace engine
