#pragma once

#include "platform/sdl_gl/Gl.h"

namespace engine {

class ImageData;

/// A 2D texture on the GPU made from an ImageData, with its full mipmap chain and trilinear
/// filtering. Row 0 of the image is texture coordinate t = 0 (the top, as glTF and ImGui expect).
/// Uses only OpenGL ES 3.0 calls. Needs a current context for its whole life; move-only.
class GlTexture {
 public:
  /// How texels are stored: `Srgb` for colour images (decoded to linear when sampled, so lighting
  /// adds up right), `Linear` for data and for UI drawn without gamma correction.
  enum class ColorSpace { Srgb, Linear };
  /// What happens outside 0..1: `Repeat` tiles (ground, walls), `Clamp` stops at the edge (UI, sky).
  enum class Wrap { Repeat, Clamp };

  /// Uploads `image` and builds its mipmaps; an empty image gives a 1 × 1 white texture, so
  /// drawing with it shows the material's colour alone. Works on texture unit 0 and leaves it
  /// active with no texture bound; other units keep theirs.
  explicit GlTexture(const ImageData& image, ColorSpace space = ColorSpace::Srgb, Wrap wrap = Wrap::Repeat);
  ~GlTexture();
  GlTexture(GlTexture&& other) noexcept;
  GlTexture& operator=(GlTexture&& other) noexcept;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  /// Returns the GL name (for ImGui's ImTextureID and glBindTexture).
  GLuint id() const { return id_; }
  /// Binds the texture to texture unit `unit` (0-based); leaves that unit active.
  void bind(int unit) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  GLuint id_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
