#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace engine {

/// A window onto a content rectangle larger than itself (a scroll view: a long log, a list of
/// level buttons). The view is the viewport's rectangle, or this object's when no viewport is set.
/// The normalized position says which part shows, per axis: 0 the content's left or bottom edge,
/// 1 its right or top edge. Axes whose scrolling is off are never moved.
class ScrollRect : public Component {
 public:
  /// Returns the content rectangle that is moved; null until set.
  Ref<RectTransform> content() const { return content_; }
  void setContent(Ref<RectTransform> content) { content_ = content; }
  /// Returns the rectangle the content shows through; null means this object's own.
  Ref<RectTransform> viewport() const { return viewport_; }
  void setViewport(Ref<RectTransform> viewport) { viewport_ = viewport; }
  /// Returns whether the content scrolls sideways; true unless set.
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool scrolls) { horizontal_ = scrolls; }
  /// Returns whether the content scrolls up and down; true unless set.
  bool vertical() const { return vertical_; }
  void setVertical(bool scrolls) { vertical_ = scrolls; }

  /// Returns the shown part as fractions per axis, from the current layout; 0 on an axis where
  /// the content is as long as the view, and (0, 0) without content.
  Vector2 normalizedPosition() const;
  /// Moves the content's anchored position so that part shows; each fraction clamped to [0, 1].
  /// Without content, or with a fraction that is not a number, logs an error and moves nothing.
  void setNormalizedPosition(Vector2 position);

 private:
  const RectTransform* view() const;

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
};

}  // namespace engine
