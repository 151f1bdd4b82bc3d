#include "platform/sdl_gl/GlSpriteCache.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/ImageData.h"
#include "platform/ui/Sprite.h"

namespace engine {

const GlTexture* GlSpriteCache::texture(const Sprite& sprite) {
  auto [it, fresh] = textures_.try_emplace(sprite.name());
  if (fresh) {
    const std::filesystem::path file = Resources::root() / "sprites" / (sprite.name() + ".png");
    std::string error;
    std::optional<ImageData> image = ImageData::readPng(file, error);
    if (!image) {
      Log::error("sprite '" + sprite.name() + "': " + error + "; drawn with the placeholder checks");
      image = ImageData::placeholder();
    }
    // UI colours are drawn as given, without the world's gamma handling.
    it->second = std::make_unique<GlTexture>(*image, GlTexture::ColorSpace::Linear, GlTexture::Wrap::Clamp);
  }
  return it->second.get();
}

}  // namespace engine
