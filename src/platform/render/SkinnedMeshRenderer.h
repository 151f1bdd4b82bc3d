#pragma once

#include "platform/render/MeshHolder.h"
#include "platform/render/Renderer.h"

namespace engine {

/// Draws a deformable mesh it holds itself (no MeshFilter); the model keeps it in its bind pose.
class SkinnedMeshRenderer : public Renderer, public MeshHolder {
 public:
  const std::shared_ptr<Mesh>* drawnMesh() const override { return &sharedMesh(); }
};

}  // namespace engine
