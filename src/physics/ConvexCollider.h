#pragma once

#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"

/// Gives `filter`'s object a convex collider of its shared mesh, so a part set loose collides on
/// its own; returns it.
inline engine::MeshCollider& addConvexCollider(engine::MeshFilter& filter) {
  auto& collider = filter.gameObject().addComponent<engine::MeshCollider>();
  collider.setSharedMesh(filter.sharedMesh());
  collider.setConvex(true);
  return collider;
}
