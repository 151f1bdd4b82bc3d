#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace engine {

/// The one place a drawn mesh is held: by a MeshFilter beside a MeshRenderer, or by a
/// SkinnedMeshRenderer itself.
class MeshHolder {
 public:
  /// Returns the shared mesh; null when none is set. Edits through it reach every user.
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  /// Sets the shared mesh (null clears it).
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 protected:
  ~MeshHolder() = default;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
