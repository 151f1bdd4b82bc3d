/*
 * Each setter stores its value, then calls shapeChanged(); a radius that checkNotNegative()
 * refuses changes nothing.
 */
#include "platform/physics/SphereCollider.h"

namespace engine {

void SphereCollider::setCenter(Vector3 local) {
  center_ = local;
  shapeChanged();
}

void SphereCollider::setRadius(float metres) {
  if (!checkNotNegative(metres, "SphereCollider", "radius")) return;
  radius_ = metres;
  shapeChanged();
}

}  // namespace engine
