#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine {

/// Something a canvas draws in its object's RectTransform: a text or an image. Pointer hits are
/// found on graphics only, and only on those that are raycast targets.
class Graphic : public Component {
 public:
  /// Returns the tint (texts: the base colour markup falls back to).
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  /// Returns whether pointer clicks can land on (and are blocked by) this graphic; true unless set.
  bool raycastTarget() const { return raycastTarget_; }
  void setRaycastTarget(bool target) { raycastTarget_ = target; }

 protected:
  explicit Graphic(Color initial) : color_(initial) {}

 private:
  Color color_;
  bool raycastTarget_ = true;
};

}  // namespace engine
