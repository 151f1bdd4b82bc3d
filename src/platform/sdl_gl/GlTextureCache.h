#pragma once

#include <memory>
#include <unordered_map>

#include "platform/sdl_gl/GlTexture.h"

namespace engine {

class Texture;

/// Textures on the GPU: each Texture's pixels are uploaded (with mipmaps) when first drawn, or ahead
/// of it by `upload`, and released from the Texture at its first draw; its GL copy is freed by
/// `dropUnused` once nobody holds the Texture.
/// Placeholders and null draw white.
class GlTextureCache {
 public:
  /// Returns the uploaded form of `texture`, or the white texture for null and placeholders. The
  /// first use decides its wrap mode.
  const GlTexture& get(const std::shared_ptr<Texture>& texture, GlTexture::Wrap wrap = GlTexture::Wrap::Repeat);
  /// Uploads `texture` (wrapping round) before it is first drawn, leaving its pixels to readers on
  /// the CPU (the sky's gradient) until that draw. Returns its GL copy, white as `get` does.
  const GlTexture& upload(const std::shared_ptr<Texture>& texture);
  /// Returns the 1 × 1 white texture.
  const GlTexture& white();
  /// Frees the GL copies made by `upload` and never drawn since (their Textures kept their pixels).
  void dropUndrawn();
  /// Frees the textures whose Texture no longer exists.
  void dropUnused();
  /// Keeps every Texture's decoded pixels after its first draw (normally they go, as the GL copy
  /// is all drawing needs), so that a renderer made later, after a lost GL context, can upload
  /// them again: the file cache keeps each Texture for the run and nothing decodes it twice. The
  /// browser runner sets it; it lasts for the app run.
  static void keepPixelsForNewContexts(bool keep);

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    GlTexture gpu;
    bool drawn = false;  // its pixels released, unless kept for new contexts
  };
  // Returns the entry of `texture`, uploading it first when new; null when it has no pixels.
  Entry* entry(const std::shared_ptr<Texture>& texture, GlTexture::Wrap wrap);
  std::unordered_map<const Texture*, Entry> entries_;
  std::unique_ptr<GlTexture> white_;
};

}  // namespace engine
