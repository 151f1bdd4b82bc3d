#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlProgram.h"
#include "platform/desktop/GlTextureCache.h"
#include "platform/desktop/InstanceBuffer.h"
#include "platform/desktop/ShadowMap.h"
#include "platform/desktop/SkyPass.h"

namespace engine {

class Camera;
class LitShader;
class Material;
class Renderer;

/// Draws the 3D world into the current framebuffer through the first enabled camera, in passes:
/// the sun's shadow map (when shadows are on), the opaque sub-meshes without blending (alike ones
/// in one instanced call, near to far by their nearest), the sky where nothing opaque was drawn,
/// then the transparent sub-meshes (material alpha below 1) blended back to front. Each draw
/// uses the LitShader variant its material needs. Surfaces are lit by the sun (the first enabled
/// Light, or a default one) and the hemisphere ambient, shaded with a simple specular term,
/// fogged toward the sky's horizon colour and written gamma-corrected. Renderers outside the
/// camera's frustum, on layers it doesn't see or beyond its far clip are skipped.
class WorldPass {
 public:
  /// Builds the shaders; needs a current GL 3.3 (or ES 3.0) context.
  WorldPass();
  ~WorldPass();
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;

  /// Draws the frame into a `width` × `height` pixel viewport of framebuffer `target`.
  void draw(int width, int height, GLuint target = 0);
  /// Turns the sun's shadows on or off (the low graphics quality has none).
  void setShadows(bool on) { shadows_ = on; }

 private:
  // One sub-mesh to draw, with what sorting needs.
  struct Item {
    const GlMeshCache::Entry* mesh;
    int subMesh;
    const Material* material;
    const LitShader* shader;
    glm::mat4 model;
    float distance;  // from the camera, metres
    bool flat;       // casts no shadow: ground-like, drawn after the rest
    float top;       // the world height of its highest point, metres
  };
  struct Sun {
    glm::vec3 toSun;
    glm::vec3 color;  // linear, times intensity
    bool shadows;
  };

  // Items alike (mesh, sub-mesh and, when lit, material and shader), drawn in one instanced call.
  struct Batch {
    const Item* first;      // in its list, followed by the rest
    GLsizei count;
    std::size_t instance;  // the first's model matrix in the instance buffer
  };
  // The "Frame" uniform block, as std140 lays it out.
  struct FrameBlock {
    glm::mat4 viewProjection, shadowMatrix;
    glm::vec4 toSun, sunColor, ambientSky, ambientGround, cameraPosition, fogColor, fogShadow;
  };

  // Fills the draw lists for `camera`, sorted, with shadowed shaders when `shadowed`, and fits
  // the shadow map around its view.
  void collect(const Camera& camera, const glm::mat4& viewProjection, const glm::vec3& toSun, bool shadowed);
  // Returns the lit shader variant with `features`, made the first time it is asked for.
  const LitShader& litShader(unsigned features);
  // Sorts the lists into batches in drawing order and uploads their model matrices.
  void batch();
  // Fills `batches` from runs of alike neighbours in `items`; `byMaterial` for lit draws.
  static void gather(const std::vector<Item>& items, std::vector<Batch>& batches, bool byMaterial);
  void drawShadows();
  // Draws `b`'s instances with the current program.
  void drawInstances(const Batch& b) const;
  // Fills the "Frame" block every lit shader reads and binds the shadow map.
  void setFrameUniforms(const Camera& camera, const glm::mat4& viewProjection, const Sun& sun);
  void drawBatches(const std::vector<Batch>& batches);
  // Sets `material`'s uniforms and textures on `shader`, the current program.
  void setMaterial(const LitShader& shader, const Material& material);
  static Sun sun();

  std::vector<std::unique_ptr<LitShader>> lit_;  // indexed by their features
  GlProgram depth_;
  GLuint frameBlock_ = 0;
  GlMeshCache meshes_;
  GlTextureCache textures_;
  ShadowMap shadowMap_;
  SkyPass sky_;
  bool shadows_ = true;
  // llvmpipe ends the scene being built at the first draw that samples a texture an unfinished
  // scene writes: the frame's scene would then hold its clear alone, which llvmpipe carries out
  // as a full write of the multisampled buffers (29 MB at 1280 x 720) instead of marking each
  // tile cleared. Waiting for the small shadow scene first costs less (about 7 % of a driving
  // frame less in all); other drivers need no wait.
  bool finishShadows_ = false;
  std::vector<Item> opaque_;
  std::vector<Item> transparent_;
  std::vector<Item> casters_;
  std::vector<Batch> opaqueBatches_, transparentBatches_, casterBatches_;
  std::vector<glm::mat4> models_;
  InstanceBuffer instances_;
  GLint depthLight_;
};

}  // namespace engine
