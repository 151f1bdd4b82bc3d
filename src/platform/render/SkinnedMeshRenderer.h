#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {

/// Draws a deformable mesh it holds itself (no MeshFilter); the model keeps it in its bind pose.
class SkinnedMeshRenderer : public Renderer {
 public:
  /// Returns the shared mesh; null when none is set.
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  /// Sets the shared mesh (null clears it).
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
