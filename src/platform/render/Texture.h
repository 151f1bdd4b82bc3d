#pragma once

#include <string>

namespace engine {

/// An image used by materials; the model keeps its name and size, the GL backend its pixels.
class Texture {
 public:
  Texture(std::string name, int width, int height)
      : name_(std::move(name)), width_(width), height_(height) {}
  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::string name_;
  int width_;
  int height_;
};

}  // namespace engine
