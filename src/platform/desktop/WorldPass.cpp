/*
 * Draws a frame in stages: collect() turns the enabled renderers into items, batch() sorts them
 * into instanced batches and uploads their matrices, then the shadow, opaque, sky and transparent
 * passes draw from those lists. Batches point into the item lists, and items hold bare pointers to
 * cached meshes, materials and shaders, so the lists are rebuilt in each drawable frame and must
 * not change between batching and drawing. The shadow map has to be fitted before its casters are
 * drawn and before the frame's uniforms are filled. Calls need the GL context current.
 */
#include "platform/desktop/WorldPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/desktop/LitShader.h"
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

// A mat4 attribute takes four locations, here 3 to 6, one for each column.
constexpr const char* kDepthVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;  // per instance
uniform mat4 uLight;
void main() { gl_Position = uLight * aModel * vec4(aPosition, 1.0); }
)";

// Nothing to compute: the depth is written without the shader's help.
constexpr const char* kDepthFragmentShader = R"(
void main() {}
)";

constexpr int kShadowMapSize = 768;
constexpr float kShadowDistance = 30.0f;  // metres ahead of the camera that get shadows
constexpr float kShadowStrength = 0.85f;  // how much of the sun a full shadow takes away

// Sunlight from above, a little from the side and from behind a camera looking along +Z.
const glm::vec3 kDefaultToSun = glm::normalize(glm::vec3(0.3f, 1.0f, -0.6f));

// Returns a pointer to the owner's shared_ptr, so no reference count is touched. There are two
// empty results: null when there is no MeshFilter, and a pointer to an empty shared_ptr when no
// mesh is set; collect() checks for both.
const std::shared_ptr<Mesh>* meshOf(const Renderer& renderer) {
  if (auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) return &skinned->sharedMesh();
  const MeshFilter* filter = renderer.gameObject().getComponent<MeshFilter>();
  return filter ? &filter->sharedMesh() : nullptr;
}

bool seesLayer(const Camera& camera, int layer) {
  // Bit n stands for layer n, so layer 5 tests the bit worth 32. Layers must lie in 0 to 31, or
  // the shift is undefined.
  return (static_cast<unsigned>(camera.cullingMask()) >> layer) & 1u;
}

const Camera* firstCamera() {
  const auto& cameras = Camera::enabledCameras();
  return cameras.empty() ? nullptr : cameras.front();
}

// The world box around a mesh's local bounds under `model`.
void worldBox(const Mesh& mesh, const glm::mat4& model, glm::vec3& min, glm::vec3& max) {
  // The centre moves as a point; the extents go through the absolute values of the model's axes,
  // which gives the half size of the upright box around the turned one. Half sizes 2, 1, 1 turned
  // 45 degrees about y reach (2 + 1) * 0.707 = 2.12 along x and z and stay 1 along y.
  const Bounds b = mesh.bounds();
  const glm::vec3 centre = glm::vec3(model * glm::vec4(world_space::toGlm(b.center), 1.0f));
  const glm::mat3 axes(model);
  const glm::vec3 e = world_space::toGlm(b.extents);
  const glm::vec3 reach = glm::abs(axes[0]) * e.x + glm::abs(axes[1]) * e.y + glm::abs(axes[2]) * e.z;
  min = centre - reach;
  max = centre + reach;
}

// Alpha is dropped, and the program that owns `location` must be current.
void setColor(GLint location, Color c) {
  const glm::vec3 v = world_space::linear(c);
  glUniform3fv(location, 1, glm::value_ptr(v));
}

}  // namespace

// Members are built in the order the class declares them, so depth_ exists by the time its uniform
// is looked up.
WorldPass::WorldPass()
    : depth_(kDepthVertexShader, kDepthFragmentShader),
      shadowMap_(kShadowMapSize),
      depthLight_(depth_.uniform("uLight")) {
  // The shadowed ones now, for the default quality; each program held costs about 0.8 MB.
  lit_.resize(LitShader::kVariants);
  // The other slots stay null until litShader() is asked for them.
  for (const unsigned features : LitShader::kMadeFeatures) {
    lit_[features | LitShader::kShadowed] = std::make_unique<LitShader>(features | LitShader::kShadowed);
  }
  // glGetString may return null, so the name is checked before it is searched.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  finishShadows_ = renderer && std::strstr(renderer, "llvmpipe");
  glGenBuffers(1, &frameBlock_);
  glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
  // Reserves the storage once; setFrameUniforms() overwrites its contents each drawn frame.
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

WorldPass::~WorldPass() { glDeleteBuffers(1, &frameBlock_); }

// `features` indexes lit_ directly, so it must be below LitShader::kVariants. Shaders live on the
// heap and are not replaced once made, so the pointers kept in items stay good.
const LitShader& WorldPass::litShader(unsigned features) {
  std::unique_ptr<LitShader>& shader = lit_[features];
  if (!shader) {
    shader = std::make_unique<LitShader>(features);
    glReleaseShaderCompiler();  // as the renderer does once its programs exist
  }
  return *shader;
}

// The first enabled light is the sun and further ones are ignored. Its forward points the way the
// light travels, hence the minus sign. With no light at all a white default that casts shadows
// stands in.
WorldPass::Sun WorldPass::sun() {
  const auto& lights = Light::enabledLights();
  if (lights.empty()) return {kDefaultToSun, glm::vec3(1.0f), true};
  const Light& light = *lights.front();
  return {-glm::normalize(world_space::toGlm(light.transform().forward())),
          world_space::linear(light.color()) * light.intensity(), light.shadows()};
}

void WorldPass::draw(int width, int height, GLuint target) {
  // The caches are trimmed before the lists are built, because items keep bare pointers to the
  // mesh entries.
  meshes_.dropUnused();
  textures_.dropUnused();
  const Camera* camera = firstCamera();
  // The size test also keeps the aspect ratio below from dividing by zero.
  const bool drawable = camera && width > 0 && height > 0;
  const glm::mat4 viewProjection =
      drawable ? world_space::viewProjectionOf(*camera, static_cast<float>(width) / height) : glm::mat4(1.0f);
  const Sun light = sun();
  bool shadowed = false;
  if (drawable) {
    // Shadows need the quality setting, the light and a working depth program to agree; otherwise
    // the unshadowed shader variants are picked.
    shadowed = shadows_ && light.shadows && depth_.valid();
    collect(*camera, viewProjection, light.toSun, shadowed);
    if (shadowed) {
      drawShadows();
      if (finishShadows_) glFinish();
    }
  }

  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  // A clear obeys the scissor test and the depth mask, so both are set before it.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!drawable) {
    sky_.draw(RenderSettings::skybox(), glm::mat4(1.0f));
    return;
  }

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // front faces wind clockwise on screen, the mirror keeps it so
  glDisable(GL_BLEND);
  setFrameUniforms(*camera, viewProjection, light);
  drawBatches(opaqueBatches_);

  sky_.draw(RenderSettings::skybox(), viewProjection);

  // Set again so the blended pass doesn't depend on the state the sky pass leaves.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);  // what lies behind a glass pane still shows through the next one
  drawBatches(transparentBatches_);

  // With the mask left off, a later depth clear would do nothing.
  glDepthMask(GL_TRUE);
  // Unbinds the last mesh's vertex array, so later buffer calls elsewhere can't alter it.
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void WorldPass::collect(const Camera& camera, const glm::mat4& viewProjection, const glm::vec3& toSun,
                        bool shadowed) {
  opaque_.clear();
  transparent_.clear();
  casters_.clear();
  const ViewFrustum frustum(viewProjection);
  const glm::vec3 eye = world_space::toGlm(camera.transform().position());
  const glm::vec3 forward = world_space::toGlm(camera.transform().forward());
  // Shadows cover a sphere ahead of the eye. With a far plane of 30 m or more, reach is 30, the
  // centre lies 15 m ahead and the radius is 18, so it spans from 3 m behind the eye to 33 m
  // ahead.
  const float reach = std::min(kShadowDistance, camera.farClipPlane());
  const glm::vec3 shadowCentre = eye + forward * (reach * 0.5f);
  const float shadowRadius = reach * 0.6f;
  for (const Renderer* renderer : Renderer::enabledRenderers()) {
    // A layer the camera doesn't see casts no shadow either.
    if (!seesLayer(camera, renderer->gameObject().layer())) continue;
    const std::shared_ptr<Mesh>* mesh = meshOf(*renderer);
    const auto& materials = renderer->sharedMaterials();
    if (!mesh || !*mesh || materials.empty()) continue;
    const glm::mat4 model = world_space::localToWorld(renderer->transform());
    glm::vec3 min, max;
    worldBox(**mesh, model, min, max);
    const bool visible = frustum.mayContain(min, max);
    // The clamp gives the box's point closest to the sphere's centre, or the centre itself when it
    // lies inside. A renderer out of view is kept while its box touches the sphere, since its
    // shadow may fall into view.
    const glm::vec3 nearest = glm::clamp(shadowCentre, min, max);
    const bool castsHere = renderer->castsShadows() && glm::distance(nearest, shadowCentre) <= shadowRadius;
    if (!visible && !castsHere) continue;
    const GlMeshCache::Entry& gpu = meshes_.get(*mesh);
    // Measured to the middle of the box, so a large object sorts by its centre and not by its
    // nearest edge.
    const float distance = glm::distance(eye, (min + max) * 0.5f);
    // Sub-meshes and materials pair up by index and the shorter list ends the loop: three
    // sub-meshes with two materials draw two.
    for (std::size_t s = 0; s < gpu.subMeshes.size() && s < materials.size(); ++s) {
      if (!materials[s] || gpu.subMeshes[s].count == 0) continue;
      const unsigned features = LitShader::featuresOf(*materials[s]) | (shadowed ? LitShader::kShadowed : 0u);
      const LitShader* shader = &litShader(features);
      if (!shader->valid()) continue;
      const Item item{&gpu, static_cast<int>(s), materials[s].get(), shader, model, distance, !renderer->castsShadows(), max.y};
      const bool opaque = materials[s]->color().a >= 1.0f;
      // Transparent sub-meshes cast no shadow. An opaque one out of view goes into casters_ alone.
      if (opaque && castsHere) casters_.push_back(item);
      if (visible) (opaque ? opaque_ : transparent_).push_back(item);
    }
  }
  batch();
  // Fitted even without shadows, because setFrameUniforms() reads its matrix either way.
  shadowMap_.fit(shadowCentre, shadowRadius, toSun);
}

void WorldPass::batch() {
  // A batch draws its instances in one call, near to far. Opaque batches go near to far in
  // bands of their nearest instance, so the depth test rejects hidden fragments early (llvmpipe
  // pays for every shaded one), by shader and material inside a band to cut state changes; flat
  // ground-like surfaces, under everything else, come last, the higher first (paint, then the
  // lot, then the ground beneath it), so what lies under another layer is never shaded.
  const auto group = [](const Item& a, const Item& b) {
    // When just one of the two is flat, it goes last.
    if (a.flat != b.flat) return b.flat;
    if (a.flat && a.top != b.top) return a.top > b.top;
    // The pointers are compared to bring equal ones together; their order has no meaning.
    if (a.shader != b.shader) return a.shader < b.shader;
    if (a.material != b.material) return a.material < b.material;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
    // Nearest first within a group, so a batch's first item is its nearest, which the bands below
    // rely on.
    return a.distance < b.distance;
  };
  std::sort(opaque_.begin(), opaque_.end(), group);
  // From here on opaque_ must not be sorted or grown, as the batches point into it.
  gather(opaque_, opaqueBatches_, true);
  // Bands double in width: 0 to 1 m is band 0, up to 3 m band 1, up to 7 m band 2. An item at 10 m
  // gives log2(11) = 3.46, so band 3.
  const auto band = [](const Batch& b) { return static_cast<int>(std::log2(1.0f + b.first->distance)); };
  // The sort must be stable: it keeps the shader and material order inside a band and the height
  // order of the flat batches.
  std::stable_sort(opaqueBatches_.begin(), opaqueBatches_.end(), [&band](const Batch& a, const Batch& b) {
    if (a.first->flat != b.first->flat) return b.first->flat;
    if (a.first->flat) return false;  // already highest first
    return band(a) < band(b);
  });
  // Transparent ones strictly back to front; neighbours alike still share a call.
  std::sort(transparent_.begin(), transparent_.end(),
            [](const Item& a, const Item& b) { return a.distance > b.distance; });
  gather(transparent_, transparentBatches_, true);
  // Depth alone: the mesh is all that tells casters apart.
  std::sort(casters_.begin(), casters_.end(), [](const Item& a, const Item& b) {
    return a.mesh != b.mesh ? a.mesh < b.mesh : a.subMesh < b.subMesh;
  });
  // Casters with different materials can share a call. The flat test in gather() doesn't split
  // them, as flat items cast no shadow and never get here.
  gather(casters_, casterBatches_, false);

  // The three lists share one buffer, uploaded once before any pass draws.
  models_.clear();
  for (std::vector<Batch>* batches : {&casterBatches_, &opaqueBatches_, &transparentBatches_}) {
    for (Batch& b : *batches) {
      // The index of the batch's first matrix: caster batches of 3 and 2 items start at 0 and 3,
      // and the next batch at 5.
      b.instance = models_.size();
      // Reading on from `first` works because gather() merges direct neighbours only.
      for (GLsizei i = 0; i < b.count; ++i) models_.push_back(b.first[i].model);
    }
  }
  instances_.upload(models_);
}

void WorldPass::gather(const std::vector<Item>& items, std::vector<Batch>& batches, bool byMaterial) {
  batches.clear();
  // Each item is compared with the head of the last batch alone, so a run A A B A gives batches of
  // 2, 1 and 1. That keeps the back to front order of transparent items. Flat items of different
  // height stay apart for the same reason.
  for (const Item& item : items) {
    if (!batches.empty()) {
      const Item& head = *batches.back().first;
      if (head.mesh == item.mesh && head.subMesh == item.subMesh && head.flat == item.flat &&
          (!byMaterial || (head.material == item.material && head.shader == item.shader &&
                           (!head.flat || head.top == item.top)))) {
        ++batches.back().count;
        continue;
      }
    }
    // The 0 is filled in by batch() once the matrices are laid out.
    batches.push_back({&item, 1, 0});
  }
}

void WorldPass::drawShadows() {
  shadowMap_.beginCasters();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);  // thin and open shapes cast from either side
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, more on slanted surfaces, so that lit surfaces
  // don't shadow themselves in stripes.
  glPolygonOffset(1.5f, 3.0f);
  depth_.use();
  glUniformMatrix4fv(depthLight_, 1, GL_FALSE, glm::value_ptr(shadowMap_.lightMatrix()));
  for (const Batch& b : casterBatches_) drawInstances(b);
  // Left on, it would shift the depth of the colour passes too.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::drawInstances(const Batch& b) const {
  // The vertex array is bound first because attribute pointers are stored in the bound one. GL 3.3
  // and ES 3.0 have no draw call with a first instance, so the batch's start is given to
  // instances_ instead.
  glBindVertexArray(b.first->mesh->vertexArray);
  instances_.point(b.instance);
  const GlMeshCache::Range& range = b.first->mesh->subMeshes[static_cast<std::size_t>(b.first->subMesh)];
  // The offset counts indices while GL wants bytes: offset 6 becomes 24.
  glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(static_cast<std::size_t>(range.offset) * sizeof(GLuint)),
                          b.count);
}

// Filled once a frame in a buffer shared by the lit shaders, so a change of program needs no
// resend.
void WorldPass::setFrameUniforms(const Camera& camera, const glm::mat4& viewProjection, const Sun& light) {
  FrameBlock frame{};
  frame.viewProjection = viewProjection;
  frame.shadowMatrix = shadowMap_.textureMatrix();
  frame.toSun = glm::vec4(light.toSun, 0.0f);
  frame.sunColor = glm::vec4(light.color, 0.0f);
  frame.ambientSky = glm::vec4(world_space::linear(RenderSettings::ambientSkyColor()), 0.0f);
  frame.ambientGround = glm::vec4(world_space::linear(RenderSettings::ambientGroundColor()), 0.0f);
  frame.cameraPosition = glm::vec4(world_space::toGlm(camera.transform().position()), 1.0f);
  frame.fogColor = glm::vec4(SkyPass::horizonColor(RenderSettings::skybox()), 0.0f);
  // Fog rises from its start to its end distance; without a range (end not beyond start, or
  // none set) there is none.
  const float fogStart = RenderSettings::fogStart(), fogEnd = RenderSettings::fogEnd();
  // With fog from 50 to 150 the scale is 0.01 and the offset -0.5, so a distance of 100 maps to
  // 0.5. Without a range both are zero.
  const float fogScale = fogEnd > 0.0f && fogEnd > fogStart ? 1.0f / (fogEnd - fogStart) : 0.0f;
  frame.fogShadow = glm::vec4(fogScale, -fogStart * fogScale, kShadowStrength, 0.0f);
  glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &frame);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
  glBindBufferBase(GL_UNIFORM_BUFFER, LitShader::kFrameBinding, frameBlock_);
  shadowMap_.bindTexture(LitShader::kShadowUnit);
}

// `shader` must be in use already, since glUniform calls act on the current program.
void WorldPass::setMaterial(const LitShader& shader, const Material& material) {
  const LitShader::Uniforms& u = shader.uniforms();
  const Color c = material.color();
  const glm::vec3 base = world_space::linear(c);
  // Colour is converted to linear; alpha is a coverage value and goes through unchanged.
  glUniform4f(u.baseColor, base.r, base.g, base.b, c.a);
  glUniform1f(u.tileSize, material.floatProperty("_TileSize", 0.0f));
  // The feature bits say which inputs this variant has, so the others are not looked up.
  if (shader.features() & LitShader::kSpecular) {
    glUniform1f(u.specular, material.floatProperty("_Specular", 0.0f));
    glUniform1f(u.roughness, std::clamp(material.floatProperty("_Roughness", 0.5f), 0.0f, 1.0f));
  }
  // Both fetched before either is bound: an upload works on unit 0.
  const GlTexture* baseMap = nullptr;
  const GlTexture* emissionMap = nullptr;
  if (shader.features() & LitShader::kTextured) baseMap = &textures_.get(material.mainTexture());
  if (shader.features() & LitShader::kEmissive) {
    // A material without an emission colour gives off no light, even when it has a map.
    setColor(u.emission, material.hasProperty("_EmissionColor") ? material.colorProperty("_EmissionColor")
                                                                 : Color::black());
    emissionMap = &textures_.get(material.texture("_EmissionMap"));
  }
  if (baseMap) baseMap->bind(LitShader::kBaseUnit);
  if (emissionMap) emissionMap->bind(LitShader::kEmissionUnit);
}

void WorldPass::drawBatches(const std::vector<Batch>& batches) {
  // Both start out null, so a pass sets up its first shader and material itself and relies on
  // nothing from the pass before.
  const LitShader* shader = nullptr;
  const Material* material = nullptr;
  for (const Batch& b : batches) {
    if (b.first->shader != shader) {
      shader = b.first->shader;
      shader->use();
      material = nullptr;  // material uniforms belong to the program
    }
    // Neighbouring batches that differ in mesh alone keep the uniforms and textures already set.
    if (b.first->material != material) {
      material = b.first->material;
      setMaterial(*shader, *material);
    }
    drawInstances(b);
  }
}

}  // namespace engine
