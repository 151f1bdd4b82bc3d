#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace engine {

/// A collider made from a mesh: its convex hull when `convex`, else the exact triangles.
/// Triangles only work for static colliders; on a body a non-convex mesh logs one error and uses
/// the hull. Added to an object with a MeshFilter, it takes that mesh unless one is set. Editing
/// the mesh rebuilds the shape at the next step.
class MeshCollider : public Collider {
 public:
  /// Returns the mesh; null when none.
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  /// Sets the mesh (null: no shape, the collider takes no part).
  void setSharedMesh(std::shared_ptr<Mesh> mesh);
  /// Returns whether the convex hull is used.
  bool convex() const { return convex_; }
  /// Chooses the convex hull (true) or the triangles (false, static only).
  void setConvex(bool convex);

  void awake() override;

 private:
  std::shared_ptr<Mesh> mesh_;
  bool convex_ = false;
};

}  // namespace engine
