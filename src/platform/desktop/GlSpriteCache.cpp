/*
 * Loads a sprite's PNG when its name is first asked for and answers later calls from the map.
 */
#include "platform/desktop/GlSpriteCache.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/ImageData.h"
#include "platform/ui/Sprite.h"

namespace engine {

const GlTexture* GlSpriteCache::texture(const Sprite& sprite) {
  // The entry exists before the file is looked for, so a missing or undecodable PNG stays null:
  // the disk isn't tried again and the error is logged once.
  auto [it, fresh] = textures_.try_emplace(sprite.name());
  if (fresh) {
    const std::filesystem::path file = Resources::root() / "sprites" / (sprite.name() + ".png");
    // With an error_code, exists() reports failure as false instead of throwing.
    std::error_code missing;
    if (std::filesystem::exists(file, missing)) {
      std::string error;
      if (std::optional<ImageData> image = ImageData::readPng(file, error)) {
        // UI colours are drawn as given, without the world's gamma handling.
        it->second = std::make_unique<GlTexture>(*image, GlTexture::ColorSpace::Linear, GlTexture::Wrap::Clamp);
      } else {
        Log::error("sprite '" + sprite.name() + "': " + error);
      }
    }
  }
  return it->second.get();
}

}  // namespace engine
