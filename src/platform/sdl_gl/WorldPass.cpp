#include "platform/sdl_gl/WorldPass.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "platform/render/WorldSpace.h"
#include "platform/sdl_gl/LitShader.h"

namespace engine {
namespace {

constexpr const char* kDepthVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;  // per instance
uniform mat4 uLight;
void main() { gl_Position = uLight * aModel * vec4(aPosition, 1.0); }
)";

constexpr const char* kDepthFragmentShader = R"(
void main() {}
)";

constexpr int kShadowMapSize = 768;
constexpr float kShadowStrength = 0.85f;  // how much of the sun a full shadow takes away

void setColor(GLint location, Color c) {
  const glm::vec3 v = world_space::linear(c);
  glUniform3fv(location, 1, glm::value_ptr(v));
}

}  // namespace

WorldPass::WorldPass()
    : depth_(kDepthVertexShader, kDepthFragmentShader),
      shadowMap_(kShadowMapSize),
      depthLight_(depth_.uniform("uLight")) {
  // The shadowed ones now, for the default quality; every program held costs memory
  // (docs/render.md), so the others wait until first drawn.
  lit_.resize(LitShader::kVariants);
  for (const unsigned features : LitShader::kMadeFeatures) {
    lit_[features | LitShader::kShadowed] = std::make_unique<LitShader>(features | LitShader::kShadowed);
  }
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  finishShadows_ = renderer && std::strstr(renderer, "llvmpipe");
  glGenBuffers(1, &frameBlock_);
  glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

WorldPass::~WorldPass() { glDeleteBuffers(1, &frameBlock_); }

const LitShader& WorldPass::litShader(unsigned features) {
  std::unique_ptr<LitShader>& shader = lit_[features];
  if (!shader) {
    shader = std::make_unique<LitShader>(features);
    glReleaseShaderCompiler();  // as the renderer does once its programs exist
  }
  return *shader;
}

void WorldPass::setShadows(bool on) {
  if (on == shadows_) return;
  shadows_ = on;
  shadowMap_.hold(on);
  // Only one quality draws at a time: each program held costs llvmpipe about 1 MB.
  for (unsigned features = 0; features < lit_.size(); ++features) {
    if (((features & LitShader::kShadowed) != 0) != on) lit_[features].reset();
  }
}

void WorldPass::clear(int width, int height, GLuint target) {
  releaseUnused();
  clearTarget(width, height, target);
  warmSlice(width, height, target);
}

void WorldPass::releaseUnused() {
  meshes_.dropUnused();
  textures_.dropUnused();
}

void WorldPass::clearTarget(int width, int height, GLuint target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void WorldPass::draw(int width, int height, GLuint target) {
  releaseUnused();
  list_.build(height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f,
              shadows_ && depth_.valid());
  const bool drawable = list_.hasView() && width > 0;
  if (drawable && dropWarmUploads_) dropWarmUploadsNotDrawn();
  if (drawable) {
    instances_.upload(list_.models());
    shadowMap_.fit(list_.shadowCentre(), list_.shadowRadius(), list_.sun().toSun);
    if (list_.shadowed()) {
      drawShadows();
      if (finishShadows_) glFinish();
    }
  }

  clearTarget(width, height, target);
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
  setFrameUniforms();
  drawBatches(DrawPass::Opaque);
  if (!list_.batches(DrawPass::Decal).empty()) drawDecals();

  sky_.draw(RenderSettings::skybox(), list_.viewProjection());

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);  // what lies behind a glass pane still shows through the next one
  drawBatches(DrawPass::Transparent);

  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  warmSlice(width, height, target);
}

void WorldPass::warmUp() {
  warmTextures_ = Texture::loaded();
  warmTexture_ = warmTextures_.empty() ? nullptr : warmTextures_.back();
  warmMesh_ = std::make_shared<Mesh>("warm-up");
  warmMesh_->setVertices({Vector3(), Vector3(), Vector3()});  // no area: nothing is drawn
  warmMesh_->setNormals({Vector3(0, 1, 0), Vector3(0, 1, 0), Vector3(0, 1, 0)});
  warmMesh_->setUV({Vector2(), Vector2(), Vector2()});
  warmMesh_->setTriangles({0, 1, 2});
  warmStep_ = 0;
}

void WorldPass::warmSlice(int width, int height, GLuint target) {
  if (!warmMesh_) return;
  // One piece a frame, the uploads first: llvmpipe's code for a state takes several milliseconds
  // to make, and the states then sample an uploaded texture, as llvmpipe makes a state's code
  // for the formats it samples.
  if (!warmTextures_.empty()) {
    textures_.upload(warmTextures_.back());
    warmTextures_.pop_back();
    return;
  }
  if (!warmState(warmStep_++, width, height, target)) {
    warmTexture_.reset();
    warmMesh_.reset();
    warmUploadsWaiting_ = true;
  }
}

void WorldPass::sceneLoaded() {
  // A load before the last one drew anything keeps the drop for the next drawn frame.
  dropWarmUploads_ = dropWarmUploads_ || warmUploadsWaiting_;
  warmUploadsWaiting_ = false;
}

void WorldPass::dropWarmUploadsNotDrawn() {
  dropWarmUploads_ = false;
  // What this frame samples counts as drawn (as setSurface will fetch it); the copies of the
  // rest cost only memory, and an upload later costs a copy (mipmaps are made on the CPU).
  for (const DrawItem& item : list_.items()) {
    const unsigned features = item.surface->shading();
    if (features & LitShader::kTextured) textures_.get(item.surface->baseMap);
    if (features & LitShader::kEmissive) textures_.get(item.surface->emissionMap);
  }
  textures_.dropUndrawn();
}

bool WorldPass::warmState(int step, int width, int height, GLuint target) {
  constexpr int kLit = static_cast<int>(std::size(LitShader::kMadeFeatures));
  if (step > 2 * kLit + 1) return false;
  instances_.upload({glm::mat4(1.0f)});
  const GlMeshCache::Entry& mesh = meshes_.get(warmMesh_);
  glBindVertexArray(mesh.vertexArray);
  instances_.point(0);
  const bool shadowed = shadows_ && depth_.valid();
  if (step == 0) {
    if (shadowed) {
      shadowMap_.beginCasters();
      glEnable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      glDisable(GL_BLEND);
      glEnable(GL_POLYGON_OFFSET_FILL);
      depth_.use();
      glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
      glDisable(GL_POLYGON_OFFSET_FILL);
    }
    glBindVertexArray(0);
    return true;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, width, height);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  if (step == 2 * kLit + 1) {
    // The sky into one pixel that the UI hiding the world covers, or that the sky holds anyway.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    sky_.draw(RenderSettings::skybox(), list_.hasView() ? list_.viewProjection() : glm::mat4(1.0f));
    glDisable(GL_SCISSOR_TEST);
  } else {
    const bool blended = step > kLit;
    if (blended) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    } else {
      glDisable(GL_BLEND);
    }
    const unsigned features = LitShader::kMadeFeatures[(step - 1) % kLit] | (shadowed ? LitShader::kShadowed : 0u);
    const LitShader& shader = litShader(features);
    if (shader.valid()) {
      glBindBufferBase(GL_UNIFORM_BUFFER, LitShader::kFrameBinding, frameBlock_);
      shadowMap_.bindTexture(LitShader::kShadowUnit);
      const GlTexture& texture = textures_.upload(warmTexture_);
      texture.bind(LitShader::kBaseUnit);
      texture.bind(LitShader::kEmissionUnit);
      shader.use();
      glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  return true;
}

void WorldPass::drawDecals() {
  // Over the ground they lie on: pulled towards the eye, so the depth test keeps them over it
  // and under anything in front; blended, and writing no depth, so marks over marks both show.
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);
  drawBatches(DrawPass::Decal);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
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
  for (const DrawBatch& b : list_.batches(DrawPass::Shadow)) drawInstances(b);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldPass::drawInstances(const DrawBatch& b) {
  const DrawItem& item = list_.items()[b.first];
  const GlMeshCache::Entry& mesh = meshes_.get(*item.mesh);
  const std::size_t subMesh = static_cast<std::size_t>(item.subMesh);
  if (subMesh >= mesh.subMeshes.size() || mesh.subMeshes[subMesh].count == 0) return;
  glBindVertexArray(mesh.vertexArray);
  instances_.point(b.firstModel);
  const GlMeshCache::Range& range = mesh.subMeshes[subMesh];
  glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(static_cast<std::size_t>(range.offset) * sizeof(GLuint)),
                          static_cast<GLsizei>(b.modelCount));
}

void WorldPass::setFrameUniforms() {
  const DrawList::Sun& light = list_.sun();
  FrameBlock frame{};
  frame.viewProjection = list_.viewProjection();
  frame.shadowMatrix = shadowMap_.textureMatrix();
  frame.toSun = glm::vec4(light.toSun, 0.0f);
  frame.sunColor = glm::vec4(light.color, 0.0f);
  frame.ambientSky = glm::vec4(world_space::linear(RenderSettings::ambientSkyColor()), 0.0f);
  frame.ambientGround = glm::vec4(world_space::linear(RenderSettings::ambientGroundColor()), 0.0f);
  frame.cameraPosition = glm::vec4(list_.eye(), 1.0f);
  frame.fogColor = glm::vec4(SkyPass::horizonColor(RenderSettings::skybox()), 0.0f);
  // Fog rises from its start to its end distance; without a range (end not beyond start, or
  // none set) there is none.
  const float fogStart = RenderSettings::fogStart(), fogEnd = RenderSettings::fogEnd();
  const float fogScale = fogEnd > 0.0f && fogEnd > fogStart ? 1.0f / (fogEnd - fogStart) : 0.0f;
  frame.fogShadow = glm::vec4(fogScale, -fogStart * fogScale, kShadowStrength, 0.0f);
  glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
  glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &frame);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);
  glBindBufferBase(GL_UNIFORM_BUFFER, LitShader::kFrameBinding, frameBlock_);
  shadowMap_.bindTexture(LitShader::kShadowUnit);
}

void WorldPass::setSurface(const LitShader& shader, const SurfaceParameters& surface) {
  const LitShader::Uniforms& u = shader.uniforms();
  const Color c = surface.baseColor;
  const glm::vec3 base = world_space::linear(c);
  glUniform4f(u.baseColor, base.r, base.g, base.b, c.a);
  glUniform1f(u.tileSize, surface.tileSize);
  if (shader.features() & LitShader::kSpecular) {
    glUniform1f(u.specular, surface.specular);
    glUniform1f(u.roughness, std::clamp(surface.roughness, 0.0f, 1.0f));
  }
  // Both fetched before either is bound: an upload works on unit 0.
  const GlTexture* baseMap = nullptr;
  const GlTexture* emissionMap = nullptr;
  if (shader.features() & LitShader::kTextured) baseMap = &textures_.get(surface.baseMap);
  if (shader.features() & LitShader::kEmissive) {
    setColor(u.emission, surface.emissive ? surface.emissionColor : Color::black());
    emissionMap = &textures_.get(surface.emissionMap);
  }
  if (baseMap) baseMap->bind(LitShader::kBaseUnit);
  if (emissionMap) emissionMap->bind(LitShader::kEmissionUnit);
}

void WorldPass::drawBatches(DrawPass pass) {
  const LitShader* shader = nullptr;
  const SurfaceParameters* surface = nullptr;
  const unsigned shadowed = list_.shadowed() ? LitShader::kShadowed : 0u;
  for (const DrawBatch& b : list_.batches(pass)) {
    const DrawItem& item = list_.items()[b.first];
    const LitShader& wanted = litShader(item.surface->shading() | shadowed);
    if (!wanted.valid()) continue;
    if (&wanted != shader) {
      shader = &wanted;
      shader->use();
      surface = nullptr;  // surface uniforms belong to the program
    }
    if (item.surface != surface) {
      surface = item.surface;
      setSurface(*shader, *surface);
    }
    drawInstances(b);
  }
}

}  // namespace engine
