#include "platform/render/Material.h"

namespace engine {

std::shared_ptr<Texture> Material::texture(std::string_view property) const {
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

bool Material::hasProperty(std::string_view property) const {
  return textures_.find(property) != textures_.end() || colors_.find(property) != colors_.end();
}

}  // namespace engine
