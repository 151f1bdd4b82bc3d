/*
 * Loads sprite PNGs into GL textures by name and keeps each result, good or placeholder, in one
 * map. The names listed by available can be passed back to texture, which adds the same folder and
 * extension again.
 */
#include "platform/sdl_gl/GlSpriteCache.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/ImageData.h"
#include "platform/ui/Sprite.h"

namespace engine {

const GlTexture* GlSpriteCache::texture(const Sprite& sprite) { return texture(sprite.name()); }

const GlTexture* GlSpriteCache::texture(const std::string& name) {
  // One lookup both finds and reserves the entry. A failed name keeps its placeholder too, so a
  // PNG put in the folder later isn't picked up by this cache.
  auto [it, fresh] = textures_.try_emplace(name);
  if (fresh) {
    const std::filesystem::path file = Resources::root() / "sprites" / (name + ".png");
    std::string error;
    std::optional<ImageData> image = ImageData::readPng(file, error);
    if (!image) {
      Log::error("sprite '" + name + "': " + error + "; drawn with the placeholder checks");
      image = ImageData::placeholder();
    }
    // UI colours are drawn as given, without the world's gamma handling.
    it->second = std::make_unique<GlTexture>(*image, GlTexture::ColorSpace::Linear, GlTexture::Wrap::Clamp);
  }
  return it->second.get();
}

std::vector<std::string> GlSpriteCache::available() {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(Resources::root() / "sprites", ec), end; !ec && it != end;
       it.increment(ec)) {
    // The match is exact: "A.PNG" is skipped, while "a.b.png" gives "a.b".
    if (it->path().extension() == ".png") names.push_back(it->path().stem().string());
  }
  // Directory order is unspecified; sorting makes the list the same on each system.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
