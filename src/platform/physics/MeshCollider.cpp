/*
 * Stores a collider's mesh and hull choice and reports each set through shapeChanged; awake fills
 * in a missing mesh from the object's MeshFilter.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace engine {

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
  mesh_ = std::move(mesh);
  shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
  convex_ = convex;
  shapeChanged();
}

void MeshCollider::awake() {
  // A mesh set beforehand wins.
  if (mesh_) return;
  if (const MeshFilter* filter = gameObject().getComponent<MeshFilter>(); filter && filter->sharedMesh()) {
    setSharedMesh(filter->sharedMesh());
  }
}

}  // namespace engine
