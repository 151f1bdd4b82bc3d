#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

/// Holds the mesh a MeshRenderer draws (and a MeshCollider or BoxCollider may be fitted to).
class MeshFilter : public Component {
 public:
  /// Returns the shared mesh; null when none is set. Edits through it reach every user.
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  /// Sets the shared mesh (null clears it).
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
