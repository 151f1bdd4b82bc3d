#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace engine {

/// A picture an Image shows: a name and the texture it is cut from.
class Sprite {
 public:
  /// Makes a sprite named `name` showing `texture` (may be null).
  Sprite(std::string name, std::shared_ptr<Texture> texture)
      : name_(std::move(name)), texture_(std::move(texture)) {}
  /// Returns the name the sprite was made with.
  const std::string& name() const { return name_; }
  /// Returns the texture; null for a sprite without one.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
