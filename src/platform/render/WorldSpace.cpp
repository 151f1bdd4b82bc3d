/*
 * Builds the matrices that carry a point from an object's local space through the engine's world
 * to GL clip space. Object matrices keep the engine's handedness; only the view matrix flips Z.
 */
#include "platform/render/WorldSpace.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace engine::world_space {

glm::mat4 localToWorld(const Transform& t) {
  const Quaternion q = t.localRotation();
  const Vector3 s = t.localScale();
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(toGlm(q * Vector3{1, 0, 0}) * s.x, 0.0f);
  m[1] = glm::vec4(toGlm(q * Vector3{0, 1, 0}) * s.y, 0.0f);
  m[2] = glm::vec4(toGlm(q * Vector3{0, 0, 1}) * s.z, 0.0f);
  m[3] = glm::vec4(toGlm(t.localPosition()), 1.0f);
  // The parent's matrix goes on the left, so a child's own transform applies first and the root's
  // last.
  return t.parent() ? localToWorld(*t.parent()) * m : m;
}

glm::mat4 viewProjectionOf(const Camera& camera, float aspect) {
  const Transform& t = camera.transform();
  const glm::vec3 mirror(1.0f, 1.0f, -1.0f);
  const glm::vec3 eye = toGlm(t.position()) * mirror;
  const glm::vec3 forward = toGlm(t.forward()) * mirror;
  const glm::vec3 up = toGlm(t.up()) * mirror;
  // Points are mirrored like the camera's vectors: one at z = 5 before a camera at the origin
  // lands at -5, where lookAt's view faces.
  const glm::mat4 view = glm::lookAt(eye, eye + forward, up) * glm::scale(glm::mat4(1.0f), mirror);
  const glm::mat4 projection = glm::perspective(glm::radians(camera.fieldOfView()), aspect,
                                                camera.nearClipPlane(), camera.farClipPlane());
  return projection * view;
}

glm::vec3 linear(Color c) { return {std::pow(c.r, 2.2f), std::pow(c.g, 2.2f), std::pow(c.b, 2.2f)}; }

}  // namespace engine::world_space
