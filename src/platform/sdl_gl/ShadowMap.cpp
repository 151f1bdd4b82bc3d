/*
 * Renders and serves the sun's depth map. Each frame, fit() sets the light matrix, beginCasters()
 * prepares the framebuffer for drawing with lightMatrix(), and bindTexture() with textureMatrix()
 * lets the lit shaders look up the result.
 */
#include "platform/sdl_gl/ShadowMap.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// How far above and below the fitted sphere casters may stand (tall scenery, the sun low).
constexpr float kDepthMargin = 60.0f;

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  allocate(size);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling returns the comparison's result instead of the depth: 1 where the reference is at
  // most the stored depth. With linear filtering, four such results are blended.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);

  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // There is no colour attachment, so colour writes and reads are switched off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ShadowMap::allocate(int texels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, texels, texels, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
               nullptr);
}

void ShadowMap::hold(bool held) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Only the storage changes; the texture name, its parameters and its framebuffer attachment
  // stay. size_ stays too, so call hold(true) before the next beginCasters().
  allocate(held ? size_ : 1);
  glBindTexture(GL_TEXTURE_2D, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

void ShadowMap::fit(const glm::vec3& centre, float radius, const glm::vec3& toSun) {
  // lookAt fails when `up` is parallel to the view direction, so a sun within about 8 degrees of
  // vertical uses z instead.
  const glm::vec3 up = std::abs(toSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  // The eye stays at the origin, so the texel grid depends on the sun's direction and not on the
  // camera.
  const glm::mat4 view = glm::lookAt(glm::vec3(0.0f), -toSun, up);
  glm::vec3 c = glm::vec3(view * glm::vec4(centre, 1.0f));
  // World size of one texel: radius 48 on 768 texels gives 0.125, and a centre at 10.3 snaps to
  // 10.25. The grid holds still only while the radius does.
  const float step = 2.0f * radius / static_cast<float>(size_);
  c.x = std::floor(c.x / step) * step;
  c.y = std::floor(c.y / step) * step;
  // The view looks down -z, so the centre lies at distance -c.z. With c.z = -20 and radius 48 the
  // range is -88 to 128; a negative near plane is fine in an orthographic box.
  const glm::mat4 projection = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                          -c.z - radius - kDepthMargin, -c.z + radius + kDepthMargin);
  lightMatrix_ = projection * view;
}

glm::mat4 ShadowMap::textureMatrix() const {
  // Scales first, then shifts: clip -1..1 becomes 0..1, so -0.5 lands on 0.25.
  const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  return toTexture * lightMatrix_;
}

void ShadowMap::beginCasters() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // glClear obeys the depth mask, so with writes off the old depth would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::bindTexture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace engine
