#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/desktop/GlTexture.h"

namespace engine {

class Sprite;

/// The pixels of UI sprites on the GPU: a sprite named N shows <assets>/sprites/N.png (the
/// Resources folder when N is first drawn), loaded on first use and kept for the renderer's life. A sprite without a PNG (or with one that can't be
/// decoded, which logs one error line) has no texture and its image draws as a plain rectangle.
class GlSpriteCache {
 public:
  /// Returns the texture of `sprite`; null when it has no pixels.
  const GlTexture* texture(const Sprite& sprite);

 private:
  std::map<std::string, std::unique_ptr<GlTexture>> textures_;  // null: looked for, none
};

}  // namespace engine
