#include "platform/desktop/WorldPass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/desktop/ViewFrustum.h"
#include "platform/desktop/WorldSpace.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

constexpr const char* kLitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vShadow = uShadowMatrix * world;
  gl_Position = uViewProjection * world;
}
)";

// Colours arrive in linear light; the output is gamma-encoded here because ES 3.0 has no sRGB
// default framebuffer. Meshes without normals come out with a zero normal and are drawn unlit.
constexpr const char* kLitFragmentShader = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
uniform vec4 uBaseColor;
uniform sampler2D uBaseMap;
uniform vec3 uEmission;
uniform sampler2D uEmissionMap;
uniform float uSpecular;
uniform float uRoughness;
uniform float uTileSize;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowTexel;
out vec4 fragColor;

// 1 in full sun, toward 0 in shadow: four bilinear comparisons (each already a 2 x 2 filter)
// a texel and a half apart, for soft edges.
float sunVisibility(float facing) {
  if (uShadowStrength <= 0.0) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  p.z -= mix(0.0015, 0.0004, facing);
  vec2 d = vec2(0.75 * uShadowTexel);
  float lit = texture(uShadowMap, vec3(p.xy + vec2(-d.x, -d.y), p.z)) +
              texture(uShadowMap, vec3(p.xy + vec2(d.x, -d.y), p.z)) +
              texture(uShadowMap, vec3(p.xy + vec2(-d.x, d.y), p.z)) +
              texture(uShadowMap, vec3(p.xy + vec2(d.x, d.y), p.z));
  return mix(1.0, lit / 4.0, uShadowStrength);
}

// Texture coordinates from the world position on the face's dominant plane, so large boxes
// (ground, walls, roads) tile at one size whatever their scale.
vec2 worldUv(vec3 n) {
  vec3 a = abs(n);
  vec2 uv = a.y >= a.x && a.y >= a.z ? vWorld.xz : (a.x >= a.z ? vWorld.zy : vWorld.xy);
  return uv / uTileSize;
}

void main() {
  float len = length(vNormal);
  vec3 n = len > 0.001 ? vNormal / len : vec3(0.0, 1.0, 0.0);
  vec2 uv = uTileSize > 0.0 ? worldUv(n) : vUv;
  vec4 base = uBaseColor * texture(uBaseMap, uv);
  vec3 color = base.rgb;
  if (len > 0.001) {
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    float facing = max(dot(n, uToSun), 0.0);
    float sun = facing > 0.0 ? facing * sunVisibility(facing) : 0.0;
    color = base.rgb * (ambient + uSunColor * sun);
    // Most surfaces (ground, lot, paint) have no highlight: a branch the whole draw takes alike,
    // so llvmpipe skips the pow for them.
    if (uSpecular > 0.0 && sun > 0.0) {
      vec3 toEye = normalize(uCameraPosition - vWorld);
      vec3 halfway = normalize(uToSun + toEye);
      float shininess = exp2(10.0 * (1.0 - uRoughness) + 1.0);
      float highlight = uSpecular * (shininess + 8.0) / 25.0 * pow(max(dot(n, halfway), 0.0), shininess);
      color += uSunColor * highlight * sun;
    }
  }
  color += uEmission * texture(uEmissionMap, uv).rgb;
  if (uFogRange.y > 0.0) {
    float fog = clamp((length(vWorld - uCameraPosition) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    color = mix(color, uFogColor, fog * fog * (3.0 - 2.0 * fog));
  }
  fragColor = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), base.a);
}
)";

constexpr const char* kDepthVertexShader = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLight;
void main() { gl_Position = uLight * uModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kDepthFragmentShader = R"(
void main() {}
)";

constexpr int kShadowMapSize = 1024;
constexpr float kShadowDistance = 60.0f;  // metres ahead of the camera that get shadows
constexpr int kShadowUnit = 2;

// Sunlight from above, a little from the side and from behind a camera looking along +Z.
const glm::vec3 kDefaultToSun = glm::normalize(glm::vec3(0.3f, 1.0f, -0.6f));

const std::shared_ptr<Mesh>* meshOf(const Renderer& renderer) {
  if (auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) return &skinned->sharedMesh();
  const MeshFilter* filter = renderer.gameObject().getComponent<MeshFilter>();
  return filter ? &filter->sharedMesh() : nullptr;
}

bool seesLayer(const Camera& camera, int layer) {
  return (static_cast<unsigned>(camera.cullingMask()) >> layer) & 1u;
}

const Camera* firstCamera() {
  const auto& cameras = Camera::enabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

// The world box around a mesh's local bounds under `model`.
void worldBox(const Mesh& mesh, const glm::mat4& model, glm::vec3& min, glm::vec3& max) {
  const Bounds b = mesh.bounds();
  const glm::vec3 centre = glm::vec3(model * glm::vec4(world_space::toGlm(b.center), 1.0f));
  const glm::mat3 axes(model);
  const glm::vec3 e = world_space::toGlm(b.extents);
  const glm::vec3 reach = glm::abs(axes[0]) * e.x + glm::abs(axes[1]) * e.y + glm::abs(axes[2]) * e.z;
  min = centre - reach;
  max = centre + reach;
}

void setColor(GLint location, Color c) {
  const glm::vec3 v = world_space::linear(c);
  glUniform3fv(location, 1, glm::value_ptr(v));
}

}  // namespace

WorldPass::WorldPass()
    : lit_(kLitVertexShader, kLitFragmentShader),
      depth_(kDepthVertexShader, kDepthFragmentShader),
      shadowMap_(kShadowMapSize),
      depthModel_(depth_.uniform("uModel")),
      depthLight_(depth_.uniform("uLight")) {
  u_.model = lit_.uniform("uModel");
  u_.viewProjection = lit_.uniform("uViewProjection");
  u_.normalMatrix = lit_.uniform("uNormalMatrix");
  u_.shadowMatrix = lit_.uniform("uShadowMatrix");
  u_.baseColor = lit_.uniform("uBaseColor");
  u_.baseMap = lit_.uniform("uBaseMap");
  u_.emission = lit_.uniform("uEmission");
  u_.emissionMap = lit_.uniform("uEmissionMap");
  u_.specular = lit_.uniform("uSpecular");
  u_.roughness = lit_.uniform("uRoughness");
  u_.tileSize = lit_.uniform("uTileSize");
  u_.toSun = lit_.uniform("uToSun");
  u_.sunColor = lit_.uniform("uSunColor");
  u_.ambientSky = lit_.uniform("uAmbientSky");
  u_.ambientGround = lit_.uniform("uAmbientGround");
  u_.cameraPosition = lit_.uniform("uCameraPosition");
  u_.fogColor = lit_.uniform("uFogColor");
  u_.fogRange = lit_.uniform("uFogRange");
  u_.shadowMap = lit_.uniform("uShadowMap");
  u_.shadowStrength = lit_.uniform("uShadowStrength");
  u_.shadowTexel = lit_.uniform("uShadowTexel");
}

WorldPass::Sun WorldPass::sun() {
  const auto& lights = Light::enabledLights();
  if (lights.empty()) return {kDefaultToSun, glm::vec3(1.0f), true};
  const Light& light = *lights.front();
  return {-glm::normalize(world_space::toGlm(light.transform().forward())),
          world_space::linear(light.color()) * light.intensity(), light.shadows()};
}

void WorldPass::draw(int width, int height, GLuint target) {
  meshes_.dropUnused();
  textures_.dropUnused();
  const Camera* camera = firstCamera();
  const bool drawable = camera && lit_.valid() && width > 0 && height > 0;
  const glm::mat4 viewProjection =
      drawable ? world_space::viewProjectionOf(*camera, static_cast<float>(width) / height) : glm::mat4(1.0f);
  const Sun light = sun();
  bool shadowed = false;
  if (drawable) {
    collect(*camera, viewProjection, light.toSun);
    shadowed = shadows_ && light.shadows && depth_.valid();
    if (shadowed) drawShadows();
  }

  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!drawable) {
    sky_.draw(RenderSettings::skybox(), glm::mat4(1.0f), textures_);
    return;
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // front faces wind clockwise on screen, the mirror keeps it so
  glDisable(GL_BLEND);
  lit_.use();
  setFrameUniforms(*camera, viewProjection, light, shadowed);
  drawItems(opaque_);

  sky_.draw(RenderSettings::skybox(), viewProjection, textures_);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);  // what lies behind a glass pane still shows through the next one
  lit_.use();
  drawItems(transparent_);

  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void WorldPass::collect(const Camera& camera, const glm::mat4& viewProjection, const glm::vec3& toSun) {
  opaque_.clear();
  transparent_.clear();
  casters_.clear();
  const ViewFrustum frustum(viewProjection);
  const glm::vec3 eye = world_space::toGlm(camera.transform().position());
  const glm::vec3 forward = world_space::toGlm(camera.transform().forward());
  const float reach = std::min(kShadowDistance, camera.farClipPlane());
  const glm::vec3 shadowCentre = eye + forward * (reach * 0.5f);
  const float shadowRadius = reach * 0.6f;
  for (const Renderer* renderer : Renderer::enabledRenderers()) {
    if (!seesLayer(camera, renderer->gameObject().layer())) continue;
    const std::shared_ptr<Mesh>* mesh = meshOf(*renderer);
    const auto& materials = renderer->sharedMaterials();
    if (!mesh || !*mesh || materials.empty()) continue;
    const glm::mat4 model = world_space::localToWorld(renderer->transform());
    glm::vec3 min, max;
    worldBox(**mesh, model, min, max);
    const bool visible = frustum.mayContain(min, max);
    const glm::vec3 nearest = glm::clamp(shadowCentre, min, max);
    const bool castsHere = renderer->castsShadows() && glm::distance(nearest, shadowCentre) <= shadowRadius;
    if (!visible && !castsHere) continue;
    const GlMeshCache::Entry& gpu = meshes_.get(*mesh);
    const float distance = glm::distance(eye, (min + max) * 0.5f);
    for (std::size_t s = 0; s < gpu.subMeshes.size() && s < materials.size(); ++s) {
      if (!materials[s] || gpu.subMeshes[s].count == 0) continue;
      const Item item{&gpu, static_cast<int>(s), materials[s].get(), model, distance, !renderer->castsShadows(), max.y};
      const bool opaque = materials[s]->color().a >= 1.0f;
      if (opaque && castsHere) casters_.push_back(item);
      if (visible) (opaque ? opaque_ : transparent_).push_back(item);
    }
  }
  // Near to far in bands, so the depth test rejects hidden fragments early (llvmpipe pays for
  // every shaded one), grouped by material and mesh inside a band to cut state changes; flat
  // ground-like surfaces, under everything else, come last, the higher first (paint, then the
  // lot, then the ground beneath it), so what lies under another layer is never shaded.
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
    if (a.flat != b.flat) return b.flat;
    if (a.flat && a.top != b.top) return a.top > b.top;
    const int bandA = static_cast<int>(std::log2(1.0f + a.distance)), bandB = static_cast<int>(std::log2(1.0f + b.distance));
    if (bandA != bandB) return bandA < bandB;
    return a.material != b.material ? a.material < b.material : a.mesh < b.mesh;
  });
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item& a, const Item& b) { return a.distance > b.distance; });
  shadowMap_.fit(shadowCentre, shadowRadius, toSun);
}

void WorldPass::drawShadows() {
  shadowMap_.beginCasters();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);  // thin and open shapes cast from either side
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  depth_.use();
  glUniformMatrix4fv(depthLight_, 1, GL_FALSE, glm::value_ptr(shadowMap_.lightMatrix()));
  for (const Item& item : casters_) {
    glUniformMatrix4fv(depthModel_, 1, GL_FALSE, glm::value_ptr(item.model));
    glBindVertexArray(item.mesh->vertexArray);
    const GlMeshCache::Range& range = item.mesh->subMeshes[static_cast<std::size_t>(item.subMesh)];
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(range.offset) * sizeof(GLuint)));
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::setFrameUniforms(const Camera& camera, const glm::mat4& viewProjection, const Sun& light,
                                 bool shadowed) {
  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  const glm::mat4 shadowMatrix = shadowMap_.textureMatrix();
  glUniformMatrix4fv(u_.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix));
  glUniform3fv(u_.toSun, 1, glm::value_ptr(light.toSun));
  glUniform3fv(u_.sunColor, 1, glm::value_ptr(light.color));
  setColor(u_.ambientSky, RenderSettings::ambientSkyColor());
  setColor(u_.ambientGround, RenderSettings::ambientGroundColor());
  const glm::vec3 eye = world_space::toGlm(camera.transform().position());
  glUniform3fv(u_.cameraPosition, 1, glm::value_ptr(eye));
  const glm::vec3 fog = SkyPass::horizonColor(RenderSettings::skybox());
  glUniform3fv(u_.fogColor, 1, glm::value_ptr(fog));
  glUniform2f(u_.fogRange, RenderSettings::fogStart(), RenderSettings::fogEnd());
  glUniform1i(u_.baseMap, 0);
  glUniform1i(u_.emissionMap, 1);
  glUniform1i(u_.shadowMap, kShadowUnit);
  shadowMap_.bindTexture(kShadowUnit);
  glUniform1f(u_.shadowStrength, shadowed ? 0.85f : 0.0f);
  glUniform1f(u_.shadowTexel, shadowMap_.texel());
}

void WorldPass::setMaterial(const Material& material) {
  const Color c = material.color();
  const glm::vec3 base = world_space::linear(c);
  glUniform4f(u_.baseColor, base.r, base.g, base.b, c.a);
  const bool glows = material.hasProperty("_EmissionColor");
  setColor(u_.emission, glows ? material.colorProperty("_EmissionColor") : Color::black());
  // Both fetched before either is bound: an upload works on unit 0.
  const GlTexture& baseMap = textures_.get(material.mainTexture());
  const GlTexture& emissionMap = textures_.get(glows ? material.texture("_EmissionMap") : nullptr);
  baseMap.bind(0);
  emissionMap.bind(1);
  glUniform1f(u_.specular, material.floatProperty("_Specular", 0.0f));
  glUniform1f(u_.roughness, std::clamp(material.floatProperty("_Roughness", 0.5f), 0.0f, 1.0f));
  glUniform1f(u_.tileSize, material.floatProperty("_TileSize", 0.0f));
}

void WorldPass::drawItems(const std::vector<Item>& items) {
  const Material* current = nullptr;
  const GlMeshCache::Entry* bound = nullptr;
  for (const Item& item : items) {
    if (item.material != current) {
      setMaterial(*item.material);
      current = item.material;
    }
    if (item.mesh != bound) {
      glBindVertexArray(item.mesh->vertexArray);
      bound = item.mesh;
    }
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(u_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const GlMeshCache::Range& range = item.mesh->subMeshes[static_cast<std::size_t>(item.subMesh)];
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(range.offset) * sizeof(GLuint)));
  }
}

}  // namespace engine
