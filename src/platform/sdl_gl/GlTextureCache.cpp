#include "platform/sdl_gl/GlTextureCache.h"

#include <vector>

#include "platform/render/ImageData.h"
#include "platform/render/Texture.h"

namespace engine {

const GlTexture& GlTextureCache::white() {
  if (!white_) white_ = std::make_unique<GlTexture>(ImageData(0, 0, {}));
  return *white_;
}

const GlTexture& GlTextureCache::get(const std::shared_ptr<Texture>& texture, GlTexture::Wrap wrap) {
  if (!texture) return white();
  auto it = entries_.find(texture.get());
  // The address may belong to a new texture that replaced a freed one.
  if (it != entries_.end() && it->second.texture.lock() == texture) return it->second.gpu;
  if (it != entries_.end()) entries_.erase(it);
  if (!texture->image() || texture->image()->empty()) return white();
  Entry entry{texture, GlTexture(*texture->image(), GlTexture::ColorSpace::Srgb, wrap)};
  // The GL copy is all drawing needs: the decoded pixels (1 MB for 512 x 512) can go.
  texture->releasePixels();
  return entries_.emplace(texture.get(), std::move(entry)).first->second.gpu;
}

void GlTextureCache::dropUnused() {
  std::erase_if(entries_, [](const auto& item) { return item.second.texture.expired(); });
}

}  // namespace engine
