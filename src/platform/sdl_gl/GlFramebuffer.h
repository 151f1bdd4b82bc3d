#pragma once

#include <string>

#include "platform/sdl_gl/Gl.h"

namespace engine {

/// An offscreen colour (RGBA8) and depth framebuffer of one size, multisampled or not, made with
/// OpenGL ES 3.0 calls only; freed with the object. A multisampled one is read after resolving
/// it (glBlitFramebuffer) into one that is not.
class GlFramebuffer {
 public:
  /// Makes a `width` × `height` framebuffer with `samples` samples a pixel (0: one). When the
  /// GPU can't (beyond its largest renderbuffer or viewport, or incomplete) valid() is false
  /// and `error` says why.
  GlFramebuffer(int width, int height, std::string& error, int samples = 0);
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  /// Returns whether the framebuffer can be drawn into.
  bool valid() const { return framebuffer_ != 0; }
  /// Returns the framebuffer's GL name (0 when not valid).
  GLuint id() const { return framebuffer_; }

 private:
  void release();

  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
};

}  // namespace engine
