#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/UiDrawable.h"

namespace engine {

/// A screen arrow drawn in its rectangle's colour, turned `angle` degrees clockwise from pointing
/// up (90 points right), about the rectangle's centre. Not a tap target unless set.
class Arrow : public Graphic, public UiDrawable {
 public:
  Arrow() : Graphic(Color::white()) { setRaycastTarget(false); }
  /// Returns the heading in degrees, clockwise from up.
  float angle() const { return angle_; }
  void setAngle(float degrees) { angle_ = degrees; }
  /// Appends a broad arrowhead on a short shaft, turned about the rectangle's centre.
  void emit(const UiPaintContext& context, std::vector<UiPrimitive>& out) const override;

 private:
  float angle_ = 0.0f;
};

}  // namespace engine
