#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderWarmup.h"
#include "platform/render/ScreenCapture.h"
#include "platform/sdl_gl/FontLibrary.h"
#include "platform/sdl_gl/FramePng.h"
#include "platform/sdl_gl/GlShadowCache.h"
#include "platform/sdl_gl/GlSpriteCache.h"
#include "platform/sdl_gl/WorldPass.h"

struct ImGuiContext;

namespace engine {

/// Draws each frame with OpenGL into the current context's framebuffer, sized like the Screen:
/// the 3D world in the render step, the screen UI over it, and the immediate-mode GUI pass on
/// top once it has closed. UI and GUI go through one ImGui frame; texts use the game's fonts
/// (assets/fonts), sizes new this frame are baked before the next. It writes the frame's
/// ScreenCapture requests once the frame is drawn: a 1× capture from the frame itself, a bigger
/// one from the whole frame drawn again into an offscreen framebuffer of that size. A warm-up asked
/// for (RenderWarmup) spends a slice of each frame on uploads, draw states and text sizes a level
/// will use.
class GlRenderer : public EngineModule, public ScreenCapture::Writer {
 public:
  /// Adds a renderer to the running engine, after the GUI module so it paints the pass that just
  /// closed. Needs a current GL 3.3 context that outlives the engine. Returns it.
  static GlRenderer& install();

  GlRenderer();
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Draws the world and the screen UI.
  void render() override;
  /// Lets the world pass know a new scene is built.
  void sceneLoaded() override { world_.sceneLoaded(); }
  /// Draws the GUI pass, hands the UI frame to GL and writes the frame's captures.
  void gui() override;
  /// Takes a capture of the frame being drawn (ScreenCapture).
  void queue(ScreenCapture::Request request) override;
  /// Makes each frame wait until GL has drawn it (runs that never swap buffers: without a swap
  /// nothing throttles the CPU, and llvmpipe queues frames, and their memory, without bound).
  void setFinishEachFrame(bool finish) { finishEachFrame_ = finish; }
  /// Sets where the graphics quality is read each frame (a stored setting can change under a
  /// running game); without one the quality is High. Multisampling is the window's, fixed when
  /// it opened.
  void setQualitySource(std::function<GraphicsQuality()> source) { quality_ = std::move(source); }
  /// Makes screen-sized captures at the high quality draw the frame again into a framebuffer with
  /// `samples` samples a pixel and resolve it, instead of reading the frame as drawn: for runs
  /// whose frames nobody sees but captures, which then need no multisampled window (0, and at the
  /// low quality: read the frame as drawn).
  void setCaptureSamples(int samples) { captureSamples_ = samples; }
  /// Writes the frame drawn last to `file` as a PNG of the screen size, at the capture samples;
  /// false with `error` saying why when it can't.
  bool captureLastFrame(const std::filesystem::path& file, std::string& error);

 private:
  // Starts the UI frame for a `width` × `height` screen drawn into `target` and paints the screen
  // UI into it (drawn later, over the world); returns whether the UI hides the whole screen.
  bool openUiFrame(int width, int height, GLuint target);
  // Draws the 3D world into `target`, or only clears it when the UI over it is `hidden`.
  void drawWorldUnder(bool hidden, int width, int height, GLuint target);
  // Paints the GUI pass `scale` times its size and draws the UI frame into `target`.
  void closeUiFrame(float scale, GLuint target);
  // Writes the captures asked for during this frame, then forgets them.
  void writeCaptures();
  // Draws the whole frame again into `target`, `width` × `height`: `scale` times the screen.
  void redraw(int width, int height, int scale, GLuint target);
  // Returns the frame's pixels at `scale` times the screen: read as drawn at 1x without capture
  // samples, else drawn again; empty with `error` set when that can't be done.
  FramePixels capturePixels(int scale, std::string& error);
  // Asks for one text size's bake, loads one sprite of the folder or makes one shadow image,
  // while a warm-up lasts, after the world pass's part of it.
  void warmUiSlice();
  // Returns the graphics quality this frame is drawn at.
  GraphicsQuality quality() const { return quality_ ? quality_() : GraphicsQuality::High; }

  WorldPass world_;
  ImGuiContext* imgui_;
  std::unique_ptr<FontLibrary> fonts_;
  GlSpriteCache sprites_;
  GlShadowCache shadows_;
  bool frameOpen_ = false;
  bool finishEachFrame_ = false;
  int captureSamples_ = 0;
  std::function<GraphicsQuality()> quality_;
  std::vector<ScreenCapture::Request> captures_;
  // A warm-up's sprites still to load, shadow images still to make (radii in quarter spreads)
  // and text sizes still to bake.
  std::vector<std::string> warmSprites_;
  int warmShadowQuarters_ = 0;
  std::vector<RenderWarmup::TextSize> warmTextSizes_;
};

}  // namespace engine
