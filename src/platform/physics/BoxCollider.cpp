/*
 * Keeps a box's centre and size and reports each accepted change through shapeChanged(). awake()
 * takes both from the object's mesh unless setSize() has succeeded before.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace engine {

void BoxCollider::setCenter(Vector3 local) {
  center_ = local;
  shapeChanged();
}

void BoxCollider::setSize(Vector3 size) {
  // One error at most: the checks stop at the first negative component.
  if (!checkNotNegative(size.x, "BoxCollider", "size") || !checkNotNegative(size.y, "BoxCollider", "size") ||
      !checkNotNegative(size.z, "BoxCollider", "size")) {
    return;
  }
  size_ = size;
  // Set only for an accepted size, so a refused one still lets awake() fit the mesh.
  sizeSet_ = true;
  shapeChanged();
}

void BoxCollider::awake() {
  if (sizeSet_) return;
  const MeshFilter* filter = gameObject().getComponent<MeshFilter>();
  // Without a mesh the default size stays.
  if (!filter || !filter->sharedMesh()) return;
  const Bounds fit = filter->sharedMesh()->bounds();
  center_ = fit.center;
  size_ = fit.size();
  shapeChanged();
}

}  // namespace engine
