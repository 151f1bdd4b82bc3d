#include "app/OffscreenRenderer.h"

#include <cstdlib>

#include "app/GameStart.h"
#include "platform/desktop/FramePng.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/Window.h"
#include "platform/ui/Screen.h"

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::start(int width, int height) {
  // The offscreen driver renders through EGL without any display server, on any machine.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Captures show what a player sees at the default quality: multisampled.
  auto window = engine::Window::open("Curbside", width, height, false, multisamplesFor(engine::GraphicsQuality::High));
  if (!window) return nullptr;
  auto& renderer = engine::GlRenderer::install();
  renderer.setFinishEachFrame(true);
  renderer.setQualitySource(storedGraphicsQuality);
  return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(window)));
}

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<engine::Window> window) : window_(std::move(window)) {}

OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::capture(const std::filesystem::path& file, std::string& error) {
  // Frames are never swapped, so the back buffer still holds the last one drawn.
  return engine::writeFramePng(file, engine::Screen::width(), engine::Screen::height(), error);
}
