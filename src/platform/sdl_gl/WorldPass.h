#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/DrawList.h"
#include "platform/sdl_gl/GlMeshCache.h"
#include "platform/sdl_gl/GlProgram.h"
#include "platform/sdl_gl/GlTextureCache.h"
#include "platform/sdl_gl/InstanceBuffer.h"
#include "platform/sdl_gl/ShadowMap.h"
#include "platform/sdl_gl/SkyPass.h"

namespace engine {

class LitShader;
class Mesh;
class Texture;

/// Draws the 3D world into the current framebuffer as the frame's DrawList orders it: the sun's
/// shadow map (when shadows are on), the opaque batches without blending, the marks on the
/// ground blended over them, the sky where nothing opaque was drawn, then the transparent
/// batches blended. Each batch is one instanced call with
/// the LitShader variant its surface's shading needs. Surfaces are lit by the list's sun and the
/// hemisphere ambient, shaded with a simple specular term, fogged toward the sky's horizon colour
/// and written gamma-corrected.
class WorldPass {
 public:
  /// Builds the shaders; needs a current GL 3.3 (or ES 3.0) context.
  WorldPass();
  ~WorldPass();
  WorldPass(const WorldPass&) = delete;
  WorldPass& operator=(const WorldPass&) = delete;

  /// Draws the frame into a `width` × `height` pixel viewport of framebuffer `target`.
  void draw(int width, int height, GLuint target = 0);
  /// Only clears the viewport (black, depth far), for a frame whose UI hides the whole world;
  /// frees the GPU copies of meshes and textures gone, as draw() does.
  void clear(int width, int height, GLuint target = 0);
  /// Starts a warm-up: over the next frames drawn or cleared, uploads every texture decoded this
  /// run (Texture::loaded), then makes the draw states of the passes, one a frame, drawing
  /// nothing that shows.
  void warmUp();
  /// Returns whether a warm-up still has uploads or draw states to make.
  bool warming() const { return warmMesh_ != nullptr; }
  /// Notes that a new scene is built: at its first drawn frame, the uploads of a finished warm-up
  /// that the frame doesn't sample are freed.
  void sceneLoaded();
  /// Turns the sun's shadows on or off (the low graphics quality has none); a change frees the
  /// lit variants of the other setting, remade if it comes back.
  void setShadows(bool on);

 private:
  // The "Frame" uniform block, as std140 lays it out.
  struct FrameBlock {
    glm::mat4 viewProjection, shadowMatrix;
    glm::vec4 toSun, sunColor, ambientSky, ambientGround, cameraPosition, fogColor, fogShadow;
  };

  void releaseUnused();
  // One slice of a warm-up into framebuffer `target`: uploads one decoded texture, or once all
  // are, makes one draw state of the frame's passes with an invisible triangle.
  void warmSlice(int width, int height, GLuint target);
  // Frees the warm-up's uploads that the frame's list doesn't sample.
  void dropWarmUploadsNotDrawn();
  // Makes draw state `step` of the ones warmSlice goes through; returns false past the last.
  bool warmState(int step, int width, int height, GLuint target);
  static void clearTarget(int width, int height, GLuint target);
  // Returns the lit shader variant with `features`, made the first time it is asked for.
  const LitShader& litShader(unsigned features);
  void drawShadows();
  // Draws the marks on the ground, over the opaque pass.
  void drawDecals();
  // Draws `b`'s instances with the current program.
  void drawInstances(const DrawBatch& b);
  // Fills the "Frame" block every lit shader reads and binds the shadow map.
  void setFrameUniforms();
  void drawBatches(DrawPass pass);
  // Sets `surface`'s uniforms and textures on `shader`, the current program.
  void setSurface(const LitShader& shader, const SurfaceParameters& surface);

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
  // tile cleared. Waiting for the small shadow scene first costs less (docs/render.md); other
  // drivers need no wait.
  bool finishShadows_ = false;
  DrawList list_;
  InstanceBuffer instances_;
  GLint depthLight_;
  // What a warm-up still has to upload, the texture its states sample and the triangle they draw
  // (held only while it runs), and its next draw state.
  std::vector<std::shared_ptr<Texture>> warmTextures_;
  std::shared_ptr<Texture> warmTexture_;
  std::shared_ptr<Mesh> warmMesh_;
  int warmStep_ = 0;
  // A finished warm-up's uploads wait for the next scene; at its first drawn frame those the
  // frame doesn't sample are freed (the wait's own frames sample few of them).
  bool warmUploadsWaiting_ = false;
  bool dropWarmUploads_ = false;
};

}  // namespace engine
