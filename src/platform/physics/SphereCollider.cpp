#include "platform/physics/SphereCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

void SphereCollider::setCenter(Vector3 local) {
  center_ = local;
  shapeChanged();
}

void SphereCollider::setRadius(float metres) {
  if (metres < 0.0f) {
    Log::error("SphereCollider on '" + gameObject().name() + "': radius must not be negative; ignored");
    return;
  }
  radius_ = metres;
  shapeChanged();
}

}  // namespace engine
