#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

namespace engine {

/// Surface settings shared by every renderer that uses it: a main texture and colour plus named
/// texture, colour and float properties ("_EmissionMap", "_Color", ...).
class Material {
 public:
  explicit Material(std::string name = "Material") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  /// Returns the main texture (the "_MainTex" property); null when none.
  std::shared_ptr<Texture> mainTexture() const { return texture("_MainTex"); }
  /// Sets the main texture (the "_MainTex" property).
  void setMainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }
  /// Returns the main colour (the "_Color" property), white when unset.
  Color color() const { return colorProperty("_Color"); }
  void setColor(Color c) { setColorProperty("_Color", c); }

  /// Returns a named texture; null when unset.
  std::shared_ptr<Texture> texture(std::string_view property) const;
  void setTexture(std::string_view property, std::shared_ptr<Texture> t);
  /// Returns a named colour; white when unset.
  Color colorProperty(std::string_view property) const;
  void setColorProperty(std::string_view property, Color c);
  /// Returns whether a named texture or colour is set.
  bool hasProperty(std::string_view property) const;

 private:
  std::string name_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
