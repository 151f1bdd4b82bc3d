#include "app/OffscreenRenderer.h"

#include <cstdlib>

#include "app/GameStart.h"
#include "platform/sdl_gl/GlRenderer.h"
#include "platform/sdl_gl/Window.h"

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::start(int width, int height) {
  // The offscreen driver renders through EGL without any display server, on any machine.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Nobody sees these frames but captures, so the window has no multisampling (on llvmpipe 4
  // samples of 1280 x 720 hold about 50 MB for the whole run); a capture at the high quality
  // draws its frame again multisampled, as a player sees it.
  auto window = engine::Window::open("Curbside", width, height, false, 0);
  if (!window) return nullptr;
  auto& renderer = engine::GlRenderer::install();
  renderer.setFinishEachFrame(true);
  renderer.setQualitySource(storedGraphicsQuality);
  renderer.setCaptureSamples(multisamplesFor(engine::GraphicsQuality::High));
  return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(window), renderer));
}

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<engine::Window> window, engine::GlRenderer& renderer)
    : window_(std::move(window)), renderer_(renderer) {}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::capture(const std::filesystem::path& file, std::string& error) {
  return renderer_.captureLastFrame(file, error);
}
