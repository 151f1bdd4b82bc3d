/*
 * Stores the capsule's parameters and passes each accepted change to shapeChanged(); a negative
 * radius or height returns before the field is written, so the previous value stays.
 */
#include "platform/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::setCenter(Vector3 local) {
  center_ = local;
  shapeChanged();
}

void CapsuleCollider::setRadius(float metres) {
  if (!checkNotNegative(metres, "CapsuleCollider", "radius")) return;
  radius_ = metres;
  shapeChanged();
}

void CapsuleCollider::setHeight(float metres) {
  if (!checkNotNegative(metres, "CapsuleCollider", "height")) return;
  height_ = metres;
  shapeChanged();
}

void CapsuleCollider::setDirection(Direction axis) {
  direction_ = axis;
  shapeChanged();
}

}  // namespace engine
