#pragma once

#include <memory>

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

namespace engine {

/// How a surface looks, as the renderer reads it: what a Material's named properties set.
struct SurfaceParameters {
  /// The shading a surface needs beyond a plain colour; the renderer picks its shader by them.
  enum Shading : unsigned {
    kTextured = 1u,  // samples the base map
    kEmissive = 2u,  // adds the emission colour times the emission map
    kSpecular = 4u,  // adds the highlight
  };

  Color baseColor = Color::white();      // sRGB; alpha below 1 draws the surface blended
  std::shared_ptr<Texture> baseMap;      // null: the base colour alone
  bool emissive = false;                 // whether it glows at all
  Color emissionColor = Color::black();  // sRGB, times the emission map
  std::shared_ptr<Texture> emissionMap;  // null: white
  float specular = 0.0f;                 // 0..1 highlight strength
  float roughness = 0.5f;                // 0 mirror-sharp .. 1 broad
  float tileSize = 0.0f;                 // metres; above 0 the base map is projected from the world

  /// Returns whether the surface is drawn blended, after every opaque one.
  bool transparent() const { return baseColor.a < 1.0f; }
  /// Returns the shading this surface is drawn with. A glowing or shining surface gets all of it:
  /// those are few and small, and each shader variant held costs memory whether drawn or not.
  unsigned shading() const {
    if (emissive || specular > 0.0f) return kTextured | kEmissive | kSpecular;
    return baseMap ? kTextured : 0u;
  }
};

}  // namespace engine
