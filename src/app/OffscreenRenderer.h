#pragma once

#include <memory>

#include "app/FrameCapture.h"

namespace engine {
class Window;
}

/// Draws every frame of a headless run through the desktop renderer into a hidden window on
/// SDL's offscreen video driver (no display needed), and captures those frames.
class OffscreenRenderer : public FrameCapture {
 public:
  /// Opens a hidden `width` × `height` pixel GL context and adds the renderer to the running
  /// engine; returns null after an error line when no context can be had. Must outlive the engine.
  static std::unique_ptr<OffscreenRenderer> start(int width, int height);
  ~OffscreenRenderer() override;

  /// Writes the frame drawn last to `file` as a PNG of the screen size.
  bool capture(const std::filesystem::path& file, std::string& error) override;

 private:
  explicit OffscreenRenderer(std::unique_ptr<engine::Window> window);

  std::unique_ptr<engine::Window> window_;
};
