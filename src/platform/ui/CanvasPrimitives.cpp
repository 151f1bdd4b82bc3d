/*
 * Flattens the active UI hierarchy into one list of primitives in paint order, parents before
 * their children. A recursive walk starts at each root canvas, and enabled drawables append their
 * own shapes as it passes. A separate check tells whether a single entry hides the whole screen.
 */
#include "platform/ui/CanvasPrimitives.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

void collectTree(const GameObject& object, const UiPaintContext& context, std::vector<UiPrimitive>& out) {
  if (!object.activeInHierarchy()) return;
  // An object without a RectTransform draws nothing itself, but its children are still visited.
  if (object.getComponent<RectTransform>()) {
    for (const auto& component : object.components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (auto* drawable = dynamic_cast<const UiDrawable*>(component.get())) drawable->emit(context, out);
    }
  }
  const Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) collectTree(t.child(i)->gameObject(), context, out);
}

}  // namespace

void CanvasPrimitives::collect(const UiPaintContext& context, std::vector<UiPrimitive>& out) {
  out.clear();
  for (const Canvas* canvas : Canvas::rootCanvasesInDrawOrder()) collectTree(canvas->gameObject(), context, out);
}

bool CanvasPrimitives::coverScreen(const std::vector<UiPrimitive>& primitives, float width, float height) {
  return std::any_of(primitives.begin(), primitives.end(), [width, height](const UiPrimitive& p) {
    // Only a plain rectangle counts: an image may have see-through pixels, and two half-screen
    // rectangles together still give false.
    const auto* rect = std::get_if<UiRect>(&p);
    return rect && rect->color.a >= 1.0f && rect->rounding <= 0.0f && rect->min.x <= 0.0f && rect->min.y <= 0.0f &&
           rect->max.x >= width && rect->max.y >= height;
  });
}

}  // namespace engine
