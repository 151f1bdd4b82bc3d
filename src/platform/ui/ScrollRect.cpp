/*
 * Converts between a scroll fraction and the content's anchored position by comparing the screen
 * rectangles of view and content. No fraction is stored: reading derives it from the current
 * layout, and writing moves the content so that its low edge lands where the fraction puts it.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {
constexpr float kTiny = 1e-4f;

// The fraction shown on one axis: how far the content's low edge lies below the view's, out of
// the length that doesn't fit.
float fractionOf(float viewMin, float contentMin, float hidden) {
  // Content as long as the view has nothing to scroll, and dividing by the difference would blow
  // up. Otherwise, with the view at 0, the content at -50 and 200 hidden, the result is 0.25.
  if (std::abs(hidden) < kTiny) return 0.0f;
  return std::clamp((viewMin - contentMin) / hidden, 0.0f, 1.0f);
}
}  // namespace

// May return null when there is neither a viewport nor a RectTransform on this object; callers
// check.
const RectTransform* ScrollRect::view() const {
  if (viewport_) return viewport_.get();
  return gameObject().getComponent<RectTransform>();
}

Vector2 ScrollRect::normalizedPosition() const {
  const RectTransform* v = view();
  if (!content_ || !v) return {};
  const Rect viewRect = v->screenRect();
  const Rect contentRect = content_->screenRect();
  const Vector2 hidden = contentRect.size() - viewRect.size();
  return {fractionOf(viewRect.x, contentRect.x, hidden.x), fractionOf(viewRect.y, contentRect.y, hidden.y)};
}

void ScrollRect::setNormalizedPosition(Vector2 position) {
  const RectTransform* v = view();
  if (!content_ || !v) {
    Log::error("ScrollRect on '" + gameObject().name() + "' has no content or view; nothing scrolled");
    return;
  }
  if (std::isnan(position.x) || std::isnan(position.y)) {
    Log::error("ScrollRect on '" + gameObject().name() + "': position is not a number; nothing scrolled");
    return;
  }
  position = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
  const Rect viewRect = v->screenRect();
  const Rect contentRect = content_->screenRect();
  const Vector2 hidden = contentRect.size() - viewRect.size();
  // Pixels on the screen are local units of the content's parent times the parent's scale.
  const Vector3 ownScale = content_->transform().localScale();
  // screenScale() includes the content's own scale, but anchoredPosition is in parent units, so
  // that scale is divided out.
  const Vector2 parentScale = {content_->screenScale().x / ownScale.x, content_->screenScale().y / ownScale.y};
  Vector2 anchored = content_->anchoredPosition();
  if (horizontal_ && std::abs(parentScale.x) > kTiny) {
    // Moves by the gap between the wanted and the current low edge. With the view at 100, 200
    // hidden and position 0.5, the edge belongs at 0; if it is at 100 and the parent scale is 2,
    // the anchor moves by -50 units.
    anchored.x += (viewRect.x - position.x * hidden.x - contentRect.x) / parentScale.x;
  }
  if (vertical_ && std::abs(parentScale.y) > kTiny) {
    anchored.y += (viewRect.y - position.y * hidden.y - contentRect.y) / parentScale.y;
  }
  content_->setAnchoredPosition(anchored);
}

}  // namespace engine
