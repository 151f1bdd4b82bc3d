#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/desktop/GlProgram.h"

namespace engine {

class GlTextureCache;
class Material;

/// Draws the sky behind the world: one full-screen triangle at the far plane, so only pixels no
/// opaque geometry covered are shaded. The skybox material's main texture is a vertical gradient
/// looked up by the view ray's elevation (top row overhead, middle row at the horizon), tinted by
/// its colour; the horizon colour is also the fog's, so the world's edge fades into the sky.
class SkyPass {
 public:
  SkyPass();
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  /// Returns the linear-light colour at the horizon of `sky` (null: the default sky).
  static glm::vec3 horizonColor(const std::shared_ptr<Material>& sky);
  /// Draws `sky` (null: the default sky) for a camera whose view-projection is `viewProjection`;
  /// leaves depth writes off.
  void draw(const std::shared_ptr<Material>& sky, const glm::mat4& viewProjection, GlTextureCache& textures);

 private:
  GlProgram program_;
  GLint inverseViewProjection_, tint_, map_;
  GLuint emptyVertexArray_ = 0;  // the triangle's corners come from gl_VertexID
};

}  // namespace engine
