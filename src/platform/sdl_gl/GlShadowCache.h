#pragma once

#include <map>
#include <memory>

#include "platform/sdl_gl/GlTexture.h"

namespace engine {

/// Pre-blurred nine-slice images of a UI element's soft shadow, one per corner radius relative to
/// the shadow's spread, made on first use and kept for the painter's life (a few dozen at most).
/// An image is drawn scaled so its spread matches the element's: corners as they are, edges and
/// middle stretched.
class GlShadowCache {
 public:
  /// One image and where its slices are cut.
  struct Slices {
    const GlTexture* texture;
    float corner;  // texels from an outer edge to where the slices stop changing along it
    float edge;    // texels from an outer edge to the element's edge
    float size;    // texels across the whole (square) image
  };
  /// The spread every image is made at, in texels: drawn at a spread of s pixels, it is scaled
  /// by s / kSpread.
  static constexpr int kSpread = 8;
  /// The outer reach of the shadow beyond the element's edge, in spreads.
  static constexpr float kReach = 2.25f;

  /// Returns the image for corners `radius` / `spread` of the spread (rounded down to a quarter,
  /// so the corners never outgrow the element).
  Slices slices(float radius, float spread);

 private:
  std::map<int, std::unique_ptr<GlTexture>> textures_;  // by the radius in quarter spreads
};

}  // namespace engine
