/*
 * Builds the arrow as two flat polygons, a triangular tip and a four-cornered shaft, from fixed
 * unit outlines. Each point is turned, scaled and moved to the rectangle's centre, and its y is
 * flipped for the primitives.
 */
#include "platform/ui/Arrow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Angles.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Arrow::emit(const UiPaintContext& context, std::vector<UiPrimitive>& out) const {
  const RectTransform* rect = gameObject().getComponent<RectTransform>();
  if (!rect) return;
  const Rect r = rect->screenRect();
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const float radians = angle_ * kDegToRad;
  const float c = std::cos(radians), s = std::sin(radians);
  const Vector2 centre = r.center();
  const float half = std::min(r.width, r.height) * 0.5f;
  // Outline in units of `half`, pointing up (y up), centred on the rectangle.
  const Vector2 head[] = {{0.0f, 1.0f}, {0.85f, 0.05f}, {-0.85f, 0.05f}};
  // The shaft's top at 0.1 lies above the head's base at 0.05, so the two overlap and no gap
  // shows.
  const Vector2 shaft[] = {{-0.32f, 0.1f}, {0.32f, 0.1f}, {0.32f, -0.95f}, {-0.32f, -0.95f}};
  auto place = [&](Vector2 p) {
    // At 90 degrees c is 0 and s is 1, so the tip (0, 1) lands at (half, 0), pointing right.
    const float x = (p.x * c + p.y * s) * half, y = (-p.x * s + p.y * c) * half;  // clockwise
    return Vector2{centre.x + x, context.screenHeight - (centre.y + y)};
  };
  UiPolygon tip{{}, color()}, stem{{}, color()};
  for (const Vector2& p : head) tip.points.push_back(place(p));
  for (const Vector2& p : shaft) stem.points.push_back(place(p));
  out.push_back(std::move(tip));
  out.push_back(std::move(stem));
}

}  // namespace engine
