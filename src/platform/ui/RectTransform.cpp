/*
 * Works out where a UI element lands on the screen from its anchors, pivot, size and local
 * transform. Each query climbs the parents afresh and stores nothing, so the answer follows the
 * hierarchy, canvas scale and screen size of that moment. The climb ends at a root canvas or, when
 * no parent is left, at the whole screen; on the way back each element is laid out in the
 * rectangle found above it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

Vector2 screenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

const Canvas* rootCanvasOn(const GameObject& object) {
  const Canvas* canvas = object.getComponent<Canvas>();
  return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

}  // namespace

RectTransform::Placement RectTransform::screenPlacement() {
  return {{0, 0}, {1, 1}, {0, 0, screenSize().x, screenSize().y}};
}

// Needs an object that carries a root Canvas, because the lookup is used without a null test; both
// callers check first. With 1000 x 500 pixels between the insets and a scale of 2, the local size
// is 500 x 250.
RectTransform::Placement RectTransform::canvasPlacement(const GameObject& object, Vector2 pivot) {
  // A root canvas covers the screen less its safe insets (y grows upwards: bottom first).
  const float s = rootCanvasOn(object)->scaleFactor();
  const Screen::Insets in = Screen::safeInsets();
  const Vector2 low{static_cast<float>(in.left), static_cast<float>(in.bottom)};
  const Vector2 safe = screenSize() - low - Vector2{static_cast<float>(in.right), static_cast<float>(in.top)};
  const Vector2 size = safe / s;
  return {low + Vector2::scale(pivot, safe), {s, s}, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

RectTransform::Placement RectTransform::placementOf(const GameObject& object) {
  if (const RectTransform* rt = object.getComponent<RectTransform>()) return rt->placement();
  if (rootCanvasOn(object)) return canvasPlacement(object, {0.5f, 0.5f});
  // An object with neither component is passed over, so its own local position and scale do not
  // affect its children's layout.
  if (const Transform* parent = object.transform().parent()) return placementOf(parent->gameObject());
  return screenPlacement();
}

RectTransform::Placement RectTransform::placement() const {
  if (rootCanvasOn(gameObject())) return canvasPlacement(gameObject(), pivot_);
  const Transform* parentTransform = transform().parent();
  const Placement parent = parentTransform ? placementOf(parentTransform->gameObject()) : screenPlacement();

  const Vector2 parentSize = parent.local.size();
  const Vector2 lowAnchor = parent.local.min() + Vector2::scale(anchorMin_, parentSize);
  const Vector2 highAnchor = parent.local.min() + Vector2::scale(anchorMax_, parentSize);
  const Vector2 size = Vector2::scale(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
  const Vector3 offset = transform().localPosition();
  // For a parent 200 wide with its pivot central, anchors 0 and 1 and a sizeDelta of -20 give a
  // width of 180. A central pivot then lands at 0, leaving 10 units on either side.
  const Vector2 pivotInParent = lowAnchor + Vector2::scale(highAnchor - lowAnchor, pivot_) +
                                anchoredPosition_ + Vector2{offset.x, offset.y};
  const Vector3 localScale = transform().localScale();
  // The local scale goes into the element's own scale but not its origin, so it grows about its
  // pivot without moving it.
  return {parent.origin + Vector2::scale(pivotInParent, parent.scale),
          Vector2::scale(parent.scale, {localScale.x, localScale.y}),
          {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y}};
}

void RectTransform::stretchToParent() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
}

Rect RectTransform::rect() const { return placement().local; }

Rect RectTransform::screenRect() const {
  const Placement p = placement();
  // Sorting the corners keeps width and height from going negative when a scale is negative.
  return Rect::fromCorners(p.origin + Vector2::scale(p.local.min(), p.scale),
                           p.origin + Vector2::scale(p.local.max(), p.scale));
}

Vector2 RectTransform::screenScale() const { return placement().scale; }

}  // namespace engine
