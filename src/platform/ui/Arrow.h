#pragma once

#include "platform/ui/Graphic.h"

namespace engine {

/// A screen arrow drawn in its rectangle's colour, turned `angle` degrees clockwise from pointing
/// up (90 points right), about the rectangle's centre. Not a tap target unless set.
class Arrow : public Graphic {
 public:
  Arrow() : Graphic(Color::white()) { setRaycastTarget(false); }
  /// Returns the heading in degrees, clockwise from up.
  float angle() const { return angle_; }
  void setAngle(float degrees) { angle_ = degrees; }

 private:
  float angle_ = 0.0f;
};

}  // namespace engine
