/*
 * Stores a material's named properties in three separate maps, for textures, colours and floats,
 * so one name may be set in more than one of them. Getters leave the maps untouched and answer a
 * missing name with a default.
 */
#include "platform/render/Material.h"

namespace engine {

std::shared_ptr<Texture> Material::texture(std::string_view property) const {
  // The maps compare with std::less<>, so a string_view is looked up without building a
  // std::string first.
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::setTexture(std::string_view property, std::shared_ptr<Texture> t) {
  textures_[std::string(property)] = std::move(t);
}

Color Material::colorProperty(std::string_view property) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::white() : it->second;
}

void Material::setColorProperty(std::string_view property, Color c) {
  colors_[std::string(property)] = c;
}

float Material::floatProperty(std::string_view property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

void Material::setFloatProperty(std::string_view property, float value) {
  floats_[std::string(property)] = value;
}

bool Material::hasProperty(std::string_view property) const {
  return textures_.contains(property) || colors_.contains(property) || floats_.contains(property);
}

}  // namespace engine
