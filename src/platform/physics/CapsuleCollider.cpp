#include "platform/physics/CapsuleCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void CapsuleCollider::setCenter(Vector3 local) {
  center_ = local;
  shapeChanged();
}

void CapsuleCollider::setRadius(float metres) {
  if (metres < 0.0f) {
    Log::error("CapsuleCollider on '" + gameObject().name() + "': radius must not be negative; ignored");
    return;
  }
  radius_ = metres;
  shapeChanged();
}

void CapsuleCollider::setHeight(float metres) {
  if (metres < 0.0f) {
    Log::error("CapsuleCollider on '" + gameObject().name() + "': height must not be negative; ignored");
    return;
  }
  height_ = metres;
  shapeChanged();
}

void CapsuleCollider::setDirection(Direction axis) {
  direction_ = axis;
  shapeChanged();
}

}  // namespace engine
