#pragma once

#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlProgram.h"

namespace engine {

class Camera;
class Renderer;

/// Draws the 3D world into the current framebuffer: cleared to the skybox colour, then every
/// active mesh renderer the first enabled camera sees (by layer, up to its far clip), each
/// sub-mesh in its material's colour under one fixed directional light.
class WorldPass {
 public:
  /// Builds the shader; needs a current GL 3.3 context.
  WorldPass();

  /// Draws the frame into a `width` × `height` pixel viewport.
  void draw(int width, int height);

 private:
  void drawRenderer(const Renderer& renderer);

  GlProgram program_;
  GlMeshCache meshes_;
  GLint model_, viewProjection_, normalMatrix_, color_, toLight_;
};

}  // namespace engine
