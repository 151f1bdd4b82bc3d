#pragma once

#include "platform/render/Renderer.h"

namespace engine {

/// Draws the mesh of the MeshFilter on the same object with its materials.
class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>* drawnMesh() const override;
};

}  // namespace engine
