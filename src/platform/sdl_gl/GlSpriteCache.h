#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl_gl/GlTexture.h"

namespace engine {

class Sprite;

/// The pixels of UI sprites on the GPU: a sprite named N shows <assets>/sprites/N.png (the
/// Resources folder when N is first drawn), loaded on first use and kept for the renderer's life. A
/// sprite whose PNG is missing or can't be decoded logs one error line and draws the placeholder
/// checks, so the gap shows.
class GlSpriteCache {
 public:
  /// Returns the texture of `sprite`, the placeholder's when its PNG can't be had; never null.
  const GlTexture* texture(const Sprite& sprite);
  /// Returns the texture of the sprite named `name`, loading it first when new; never null.
  const GlTexture* texture(const std::string& name);
  /// Returns the names of the sprites in the Resources folder, in name order.
  static std::vector<std::string> available();

 private:
  std::map<std::string, std::unique_ptr<GlTexture>> textures_;
};

}  // namespace engine
