/*
 * Maps engine textures to their GL copies, with one shared white texture for whatever has no
 * pixels. Both get and upload go through entry, but only get marks a copy as drawn and lets the
 * decoded pixels go. That mark is what dropUndrawn sorts by, while dropUnused goes by whether the
 * Texture still exists.
 */
#include "platform/sdl_gl/GlTextureCache.h"

#include <vector>

#include "platform/core/RunStatic.h"
#include "platform/render/ImageData.h"
#include "platform/render/Texture.h"

namespace engine {

namespace {
RunStatic<bool> keepPixels;  // see keepPixelsForNewContexts
}  // namespace

void GlTextureCache::keepPixelsForNewContexts(bool keep) { keepPixels = keep; }

const GlTexture& GlTextureCache::white() {
  if (!white_) white_ = std::make_unique<GlTexture>(ImageData(0, 0, {}));
  return *white_;
}

const GlTexture& GlTextureCache::get(const std::shared_ptr<Texture>& texture, GlTexture::Wrap wrap) {
  Entry* found = texture ? entry(texture, wrap) : nullptr;
  if (!found) return white();
  if (!found->drawn) {
    // The GL copy is all drawing needs: the decoded pixels (1 MB for 512 x 512) can go.
    if (!*keepPixels) texture->releasePixels();
    found->drawn = true;
  }
  return found->gpu;
}

const GlTexture& GlTextureCache::upload(const std::shared_ptr<Texture>& texture) {
  Entry* found = texture ? entry(texture, GlTexture::Wrap::Repeat) : nullptr;
  return found ? found->gpu : white();
}

// A hit is answered before the image is looked at, since get may have released its pixels. The
// wrap mode counts only for a new entry: a texture uploaded ahead with Repeat stays so when get
// asks for Clamp.
GlTextureCache::Entry* GlTextureCache::entry(const std::shared_ptr<Texture>& texture, GlTexture::Wrap wrap) {
  auto it = entries_.find(texture.get());
  // The address may belong to a new texture that replaced a freed one.
  if (it != entries_.end() && it->second.texture.lock() == texture) return &it->second;
  if (it != entries_.end()) entries_.erase(it);
  // Nothing is stored here, so a texture that gains pixels later is uploaded on the next call.
  if (!texture->image() || texture->image()->empty()) return nullptr;
  Entry made{texture, GlTexture(*texture->image(), GlTexture::ColorSpace::Srgb, wrap)};
  return &entries_.emplace(texture.get(), std::move(made)).first->second;
}

void GlTextureCache::dropUndrawn() {
  std::erase_if(entries_, [](const auto& item) { return !item.second.drawn; });
}

void GlTextureCache::dropUnused() {
  // Entries hold weak pointers, so the cache itself never keeps a Texture alive.
  std::erase_if(entries_, [](const auto& item) { return item.second.texture.expired(); });
}

}  // namespace engine
