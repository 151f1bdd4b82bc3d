#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/render/SurfaceParameters.h"
#include "platform/render/Texture.h"

namespace engine {

/// Surface settings shared by every renderer that uses it, held as SurfaceParameters and set by
/// name: "_MainTex" × "_Color" (base map and colour; alpha below 1 draws it blended),
/// "_EmissionColor" × "_EmissionMap" (light of its own, none while the colour is unset),
/// "_Specular" (0..1 highlight strength, 0 by default), "_Roughness" (0 mirror-sharp .. 1 broad,
/// 0.5 by default) and "_TileSize" (metres: when set, the main texture is projected from the
/// world and repeats every that many metres, so large boxes such as the ground tile evenly).
/// Another name, or a name of the wrong kind, logs an error and changes nothing.
class Material {
 public:
  explicit Material(std::string name = "Material") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  /// Returns the typed parameters the renderer draws with.
  const SurfaceParameters& surface() const { return surface_; }

  /// Returns the main texture (the "_MainTex" property); null when none.
  std::shared_ptr<Texture> mainTexture() const { return surface_.baseMap; }
  /// Sets the main texture (the "_MainTex" property).
  void setMainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }
  /// Returns the main colour (the "_Color" property), white when unset.
  Color color() const { return surface_.baseColor; }
  void setColor(Color c) { setColorProperty("_Color", c); }

  /// Returns a named texture; null when unset.
  std::shared_ptr<Texture> texture(std::string_view property) const;
  void setTexture(std::string_view property, std::shared_ptr<Texture> t);
  /// Returns a named colour; white when unset.
  Color colorProperty(std::string_view property) const;
  void setColorProperty(std::string_view property, Color c);
  /// Returns a named float; `fallback` when unset.
  float floatProperty(std::string_view property, float fallback = 0.0f) const;
  void setFloatProperty(std::string_view property, float value);
  /// Returns whether a named texture, colour or float is set.
  bool hasProperty(std::string_view property) const;

 private:
  std::string name_;
  SurfaceParameters surface_;
  std::uint8_t set_ = 0;  // one bit per named property set, by its index in the name table
};

}  // namespace engine
