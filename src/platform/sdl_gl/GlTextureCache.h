#pragma once

#include <memory>
#include <unordered_map>

#include "platform/sdl_gl/GlTexture.h"

namespace engine {

class Texture;

/// Textures on the GPU: each Texture's pixels are uploaded (with mipmaps) when first drawn and then
/// released from the Texture; its GL copy is freed by `dropUnused` once nobody holds the Texture.
/// Placeholders and null draw white.
class GlTextureCache {
 public:
  /// Returns the uploaded form of `texture`, or the white texture for null and placeholders. The
  /// first use decides its wrap mode.
  const GlTexture& get(const std::shared_ptr<Texture>& texture, GlTexture::Wrap wrap = GlTexture::Wrap::Repeat);
  /// Returns the 1 × 1 white texture.
  const GlTexture& white();
  /// Frees the textures whose Texture no longer exists.
  void dropUnused();

 private:
  struct Entry {
    std::weak_ptr<Texture> texture;
    GlTexture gpu;
  };
  std::unordered_map<const Texture*, Entry> entries_;
  std::unique_ptr<GlTexture> white_;
};

}  // namespace engine
