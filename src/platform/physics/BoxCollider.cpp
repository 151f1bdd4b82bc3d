#include "platform/physics/BoxCollider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshFilter.h"

namespace engine {

void BoxCollider::setCenter(Vector3 local) {
  center_ = local;
  shapeChanged();
}

void BoxCollider::setSize(Vector3 size) {
  if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
    Log::error("BoxCollider on '" + gameObject().name() + "': size must not be negative; ignored");
    return;
  }
  size_ = size;
  sizeSet_ = true;
  shapeChanged();
}

void BoxCollider::awake() {
  if (sizeSet_) return;
  const MeshFilter* filter = gameObject().getComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return;
  const Bounds fit = filter->sharedMesh()->bounds();
  center_ = fit.center;
  size_ = fit.size();
  shapeChanged();
}

}  // namespace engine
