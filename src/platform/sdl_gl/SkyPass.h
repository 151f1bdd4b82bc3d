#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Color.h"
#include "platform/sdl_gl/GlProgram.h"

namespace engine {

class ImageData;
class Material;

/// Draws the sky behind the world: one full-screen triangle at the far plane, so only pixels no
/// opaque geometry covered are shaded. The skybox material's main texture is a vertical gradient
/// looked up by the view ray's elevation (top row overhead, middle row at the horizon), tinted by
/// its colour; the horizon colour is also the fog's, so the world's edge fades into the sky.
///
/// The shading is baked: the view ray comes from the vertex shader (it is linear across the
/// far-plane triangle), and each pixel does one lookup by the ray's height in a small gradient
/// texture built on the CPU with the elevation, the tint and the gamma already applied. The
/// gradient is rebuilt when the sky's image or colour changes, so a new sky per scene is cheap.
class SkyPass {
 public:
  /// Needs a current GL context for its whole life.
  SkyPass();
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  /// Returns the linear-light colour drawn at the horizon of `sky` (null: the default sky).
  static glm::vec3 horizonColor(const std::shared_ptr<Material>& sky);
  /// Draws `sky` (null: the default sky) for a camera whose view-projection is `viewProjection`
  /// (identity: the horizon colour everywhere); rebuilds the gradient first when the sky's
  /// image or colour changed. Leaves depth writes off and the gradient bound to texture unit 0.
  void draw(const std::shared_ptr<Material>& sky, const glm::mat4& viewProjection);

 private:
  void updateGradient(const std::shared_ptr<Material>& sky);

  GlProgram program_;
  GLint inverseViewProjection_, gradientScale_, gradient_;
  GLuint emptyVertexArray_ = 0;  // the triangle's corners come from gl_VertexID
  GLuint gradientTexture_ = 0;
  // What the gradient was built from; a weak pointer, so a freed image is never mistaken for a
  // new one at the same address.
  bool gradientBuilt_ = false;
  std::weak_ptr<const ImageData> gradientImage_;
  Color gradientTint_;
};

}  // namespace engine
