/*
 * Maps property names to fields of the surface parameters through one table, so a getter and a
 * setter of the same kind agree on the field. Setters look the name up, write the field and mark
 * the row's bit in the set mask; the colour and float getters test that bit before using the
 * field. A failed lookup is logged only from the setters, since the getters pass false for the
 * logging flag.
 */
#include "platform/render/Material.h"

#include <array>
#include <string>

#include "platform/core/Log.h"

namespace engine {
namespace {

// The one place the property names meet the typed parameters.
enum class Kind { Texture, Color, Float };
// A row fills just the member pointer its kind names and leaves the other two null, so a row must
// be matched by kind before its pointer is used.
struct Property {
  std::string_view name;
  Kind kind;
  std::shared_ptr<Texture> SurfaceParameters::* texture = nullptr;
  Color SurfaceParameters::* color = nullptr;
  float SurfaceParameters::* number = nullptr;
};
// A row's index is also its bit in the material's 8-bit set mask: "_Color" at index 2 gets bit
// value 4. The mask has room for eight rows; a ninth would be cut off by the cast.
const std::array<Property, 7> kProperties{{
    {"_MainTex", Kind::Texture, &SurfaceParameters::baseMap},
    {"_EmissionMap", Kind::Texture, &SurfaceParameters::emissionMap},
    {"_Color", Kind::Color, nullptr, &SurfaceParameters::baseColor},
    {"_EmissionColor", Kind::Color, nullptr, &SurfaceParameters::emissionColor},
    {"_TileSize", Kind::Float, nullptr, nullptr, &SurfaceParameters::tileSize},
    {"_Specular", Kind::Float, nullptr, nullptr, &SurfaceParameters::specular},
    {"_Roughness", Kind::Float, nullptr, nullptr, &SurfaceParameters::roughness},
}};

// Returns the index of `name` among the properties of `kind`, or -1 (with an error line when
// `complain`).
int indexOf(std::string_view name, Kind kind, const std::string& material, bool complain) {
  for (std::size_t i = 0; i < kProperties.size(); ++i) {
    if (kProperties[i].name == name && kProperties[i].kind == kind) return static_cast<int>(i);
  }
  if (complain) Log::error("Material '" + material + "' has no such property: '" + std::string(name) + "'");
  return -1;
}

}  // namespace

std::shared_ptr<Texture> Material::texture(std::string_view property) const {
  const int i = indexOf(property, Kind::Texture, name_, false);
  return i < 0 ? nullptr : surface_.*kProperties[static_cast<std::size_t>(i)].texture;
}

void Material::setTexture(std::string_view property, std::shared_ptr<Texture> t) {
  const int i = indexOf(property, Kind::Texture, name_, true);
  if (i < 0) return;
  surface_.*kProperties[static_cast<std::size_t>(i)].texture = std::move(t);
  // The bit records that the setter ran, whatever the value, so a null texture also counts as set.
  set_ |= static_cast<std::uint8_t>(1u << i);
}

Color Material::colorProperty(std::string_view property) const {
  const int i = indexOf(property, Kind::Color, name_, false);
  // Unset answers white here, whatever default the surface field holds.
  if (i < 0 || !(set_ & (1u << i))) return Color::white();
  return surface_.*kProperties[static_cast<std::size_t>(i)].color;
}

void Material::setColorProperty(std::string_view property, Color c) {
  const int i = indexOf(property, Kind::Color, name_, true);
  if (i < 0) return;
  surface_.*kProperties[static_cast<std::size_t>(i)].color = c;
  set_ |= static_cast<std::uint8_t>(1u << i);
  // Compares the member pointer rather than the name; any colour, black included, switches
  // emission on, and no setter here switches it off.
  if (kProperties[static_cast<std::size_t>(i)].color == &SurfaceParameters::emissionColor) surface_.emissive = true;
}

float Material::floatProperty(std::string_view property, float fallback) const {
  const int i = indexOf(property, Kind::Float, name_, false);
  if (i < 0 || !(set_ & (1u << i))) return fallback;
  return surface_.*kProperties[static_cast<std::size_t>(i)].number;
}

void Material::setFloatProperty(std::string_view property, float value) {
  const int i = indexOf(property, Kind::Float, name_, true);
  if (i < 0) return;
  surface_.*kProperties[static_cast<std::size_t>(i)].number = value;
  set_ |= static_cast<std::uint8_t>(1u << i);
}

bool Material::hasProperty(std::string_view property) const {
  for (std::size_t i = 0; i < kProperties.size(); ++i) {
    if (kProperties[i].name == property) return (set_ >> i) & 1u;
  }
  return false;
}

}  // namespace engine
