#pragma once

#include <memory>

#include "app/FrameCapture.h"

namespace engine {
class GlRenderer;
class Window;
}

/// Draws every frame of a headless run through the desktop renderer into a hidden window on
/// SDL's offscreen video driver (no display needed), and captures those frames.
class OffscreenRenderer : public FrameCapture {
 public:
  /// Opens a hidden `width` × `height` pixel GL context and adds the renderer to the running
  /// engine, its captures multisampled while the stored quality is High; returns null after an
  /// error line when no context can be had. Must outlive the engine.
  static std::unique_ptr<OffscreenRenderer> start(int width, int height);
  ~OffscreenRenderer() override;

  /// Writes the frame drawn last to `file` as a PNG of the screen size (drawn again for it).
  bool capture(const std::filesystem::path& file, std::string& error) override;

 private:
  OffscreenRenderer(std::unique_ptr<engine::Window> window, engine::GlRenderer& renderer);

  std::unique_ptr<engine::Window> window_;
  engine::GlRenderer& renderer_;  // the engine's; captures only come while it runs
};
