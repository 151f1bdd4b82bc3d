#include "platform/desktop/WorldPass.h"

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
void main() {
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Meshes without normals come out with a zero normal and are drawn unlit.
constexpr const char* kFragmentShader = R"(in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uToLight;
out vec4 fragColor;
void main() {
  float len = length(vNormal);
  float light = len > 0.001 ? 0.35 + 0.65 * max(dot(vNormal / len, uToLight), 0.0) : 1.0;
  fragColor = vec4(uColor.rgb * light, uColor.a);
}
)";

// Sunlight from above, a little from the side and from behind a camera looking along +Z.
const glm::vec3 kToLight = glm::normalize(glm::vec3(0.3f, 1.0f, -0.6f));
constexpr Color kDefaultSky{0.49f, 0.66f, 0.85f, 1.0f};

glm::vec3 toGlm(Vector3 v) { return {v.x, v.y, v.z}; }

// The local-to-world matrix in the engine's own (left-handed) space.
glm::mat4 localToWorld(const Transform& t) {
  const Quaternion q = t.localRotation();
  const Vector3 s = t.localScale();
  glm::mat4 m(1.0f);
  m[0] = glm::vec4(toGlm(q * Vector3{1, 0, 0}) * s.x, 0.0f);
  m[1] = glm::vec4(toGlm(q * Vector3{0, 1, 0}) * s.y, 0.0f);
  m[2] = glm::vec4(toGlm(q * Vector3{0, 0, 1}) * s.z, 0.0f);
  m[3] = glm::vec4(toGlm(t.localPosition()), 1.0f);
  return t.parent() ? localToWorld(*t.parent()) * m : m;
}

// The one place the left-handed engine space meets OpenGL's right-handed one: the view mirrors Z.
glm::mat4 viewProjectionOf(const Camera& camera, float aspect) {
  const Transform& t = camera.transform();
  const glm::vec3 mirror(1.0f, 1.0f, -1.0f);
  const glm::vec3 eye = toGlm(t.position()) * mirror;
  const glm::vec3 forward = toGlm(t.forward()) * mirror;
  const glm::vec3 up = toGlm(t.up()) * mirror;
  const glm::mat4 view = glm::lookAt(eye, eye + forward, up) * glm::scale(glm::mat4(1.0f), mirror);
  const glm::mat4 projection = glm::perspective(glm::radians(camera.fieldOfView()), aspect,
                                                camera.nearClipPlane(), camera.farClipPlane());
  return projection * view;
}

const Camera* firstEnabledCamera() {
  for (const Camera* c : findObjectsOfType<Camera>()) {
    if (c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

const std::shared_ptr<Mesh>* meshOf(const Renderer& renderer) {
  if (auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) return &skinned->sharedMesh();
  const MeshFilter* filter = renderer.gameObject().getComponent<MeshFilter>();
  return filter ? &filter->sharedMesh() : nullptr;
}

bool seesLayer(const Camera& camera, int layer) {
  return (static_cast<unsigned>(camera.cullingMask()) >> layer) & 1u;
}

}  // namespace

WorldPass::WorldPass()
    : program_(kVertexShader, kFragmentShader),
      model_(program_.uniform("uModel")),
      viewProjection_(program_.uniform("uViewProjection")),
      normalMatrix_(program_.uniform("uNormalMatrix")),
      color_(program_.uniform("uColor")),
      toLight_(program_.uniform("uToLight")) {}

void WorldPass::draw(int width, int height) {
  const std::shared_ptr<Material> sky = RenderSettings::skybox();
  const Color clear = sky ? sky->color() : kDefaultSky;
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  meshes_.dropUnused();
  const Camera* camera = firstEnabledCamera();
  if (!camera || !program_.valid() || width <= 0 || height <= 0) return;

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // front faces wind clockwise on screen, the mirror keeps it so
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  const glm::mat4 viewProjection = viewProjectionOf(*camera, static_cast<float>(width) / height);
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(toLight_, 1, glm::value_ptr(kToLight));

  for (const Renderer* renderer : findObjectsOfType<Renderer>()) {
    if (renderer->isActiveAndEnabled() && seesLayer(*camera, renderer->gameObject().layer())) {
      drawRenderer(*renderer);
    }
  }
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void WorldPass::drawRenderer(const Renderer& renderer) {
  const std::shared_ptr<Mesh>* mesh = meshOf(renderer);
  if (!mesh || !*mesh || renderer.sharedMaterials().empty()) return;
  const GlMeshCache::Entry& gpu = meshes_.get(*mesh);
  const glm::mat4 model = localToWorld(renderer.transform());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glBindVertexArray(gpu.vertexArray);
  const auto& materials = renderer.sharedMaterials();
  for (std::size_t s = 0; s < gpu.subMeshes.size() && s < materials.size(); ++s) {
    const GlMeshCache::Range& range = gpu.subMeshes[s];
    if (!materials[s] || range.count == 0) continue;
    const Color c = materials[s]->color();
    glUniform4f(color_, c.r, c.g, c.b, c.a);
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(range.offset) * sizeof(GLuint)));
  }
}

}  // namespace engine
