#pragma once

#include <glm/glm.hpp>

#include "platform/sdl_gl/Gl.h"

namespace engine {

/// The sun's depth texture: an orthographic box along the sun, fitted each frame around the part
/// of the view nearest the camera (where the vehicle is), snapped to whole texels so edges don't
/// crawl as the camera moves. Sampled with depth comparison (sampler2DShadow).
class ShadowMap {
 public:
  /// Makes a `size` × `size` depth texture and its framebuffer.
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Fits the box: a sphere of `radius` metres round `centre` (engine world space), lit along
  /// `toSun` (unit, pointing at the sun).
  void fit(const glm::vec3& centre, float radius, const glm::vec3& toSun);
  /// Returns world -> clip of the sun's box (draw casters with it).
  const glm::mat4& lightMatrix() const { return lightMatrix_; }
  /// Returns world -> shadow texture coordinates and depth (0..1), for the lit shaders.
  glm::mat4 textureMatrix() const;

  /// Gives the depth texture its full size again, or shrinks it to 1 × 1 texel while nothing
  /// casts (the low quality), freeing its memory (768 × 768 × 2 bytes); the contents are lost.
  void hold(bool held);
  /// Binds the framebuffer and clears its depth; the caller draws the casters.
  void beginCasters() const;
  /// Binds the depth texture to texture unit `unit`.
  void bindTexture(int unit) const;

 private:
  // Sets the bound texture's storage to `texels` × `texels`.
  static void allocate(int texels);

  int size_;
  GLuint texture_ = 0;
  GLuint framebuffer_ = 0;
  glm::mat4 lightMatrix_{1.0f};
};

}  // namespace engine
