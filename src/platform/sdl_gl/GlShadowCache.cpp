#include "platform/sdl_gl/GlShadowCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/ImageData.h"

namespace engine {
namespace {

// The look of four faint black layers, each reaching half a spread further out: where the
// number covering a point steps down, it falls off linearly instead, so the steps blur.
constexpr float kLayerAlpha = 28.0f / 255.0f;
constexpr float kLayers = 4.0f;

float alphaAt(float outside) {
  constexpr float spread = static_cast<float>(GlShadowCache::kSpread);
  const float layers = std::clamp((GlShadowCache::kReach * spread - outside) / (0.5f * spread), 0.0f, kLayers);
  return 1.0f - std::pow(1.0f - kLayerAlpha, layers);
}

// White with the shadow's opacity: the top-left corner is mirrored into the other three, and
// two texels between them hold the flat edges and the middle.
ImageData shadowImage(int corner, float radius) {
  const int size = 2 * corner + 2;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
  const auto along = [corner, size](int i) {
    const float centre = static_cast<float>(std::min(i, size - 1 - i)) + 0.5f;
    return static_cast<float>(corner) - centre;  // texels beyond where the rounding starts
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float vx = along(x), vy = along(y);
      // The signed distance to the rounded rectangle's edge, positive outside.
      const float outside = std::hypot(std::max(vx, 0.0f), std::max(vy, 0.0f)) + std::min(std::max(vx, vy), 0.0f) - radius;
      rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] = static_cast<std::uint8_t>(std::lround(alphaAt(outside) * 255.0f));
    }
  }
  return ImageData(size, size, std::move(rgba));
}

}  // namespace

GlShadowCache::Slices GlShadowCache::slices(float radius, float spread) {
  const int quarters = spread > 0.0f ? std::max(0, static_cast<int>(std::floor(radius / spread * 4.0f))) : 0;
  const float texelRadius = static_cast<float>(quarters * kSpread) / 4.0f;
  const int corner = static_cast<int>(std::ceil(kReach * kSpread + texelRadius));
  std::unique_ptr<GlTexture>& texture = textures_[quarters];
  if (!texture) {
    texture = std::make_unique<GlTexture>(shadowImage(corner, texelRadius), GlTexture::ColorSpace::Linear,
                                          GlTexture::Wrap::Clamp);
  }
  return {texture.get(), static_cast<float>(corner), static_cast<float>(corner) - texelRadius,
          static_cast<float>(2 * corner + 2)};
}

}  // namespace engine
