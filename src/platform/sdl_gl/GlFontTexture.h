#pragma once

#include "platform/sdl_gl/Gl.h"

struct ImFontAtlas;

namespace engine {

/// A font atlas on the GPU as one channel of coverage, read as white with that alpha, which is
/// what ImGui's RGBA atlas holds at a quarter of its memory (in the browser, which has no texture
/// swizzle, as luminance-alpha at half). The atlas's CPU pixels are freed once uploaded: its baked
/// glyphs stay. Needs a current context from its upload until it is gone.
class GlFontTexture {
 public:
  GlFontTexture() = default;
  ~GlFontTexture();
  GlFontTexture(const GlFontTexture&) = delete;
  GlFontTexture& operator=(const GlFontTexture&) = delete;

  /// Replaces the texture with `atlas`'s pixels (building them when it has none), makes it the
  /// atlas's texture id and frees the atlas's pixels. Leaves texture unit 0 active, unbound.
  void upload(ImFontAtlas& atlas);

 private:
  GLuint id_ = 0;
};

}  // namespace engine
