#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/ImageData.h"

namespace engine {

/// An image used by materials: its name, size and pixels (the GL backend uploads them once, then
/// lets its pixels go: see releasePixels). A texture that never had pixels draws as white, so
/// the material's colour shows alone.
class Texture {
 public:
  /// Makes a texture of `width` × `height` with no pixels (a placeholder).
  Texture(std::string name, int width, int height)
      : name_(std::move(name)), width_(width), height_(height) {}
  /// Makes a texture of `image`'s pixels.
  Texture(std::string name, std::shared_ptr<const ImageData> image);

  /// Returns the texture `assets/textures/<name>.png`, decoded on its first use this run and
  /// shared after; one error line naming the file and a texture without pixels when it can't be
  /// read.
  static std::shared_ptr<Texture> load(const std::string& name);
  /// Returns every texture `load` has decoded this run.
  static std::vector<std::shared_ptr<Texture>> loaded();

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Returns the pixels; null for a placeholder, and once they are released.
  const std::shared_ptr<const ImageData>& image() const { return image_; }
  /// Lets go of the pixels (size and name stay), for a renderer that holds its own copy: the
  /// decoded image is then freed once nothing else shares it. Hazard: a renderer made later
  /// than that upload draws the texture white.
  void releasePixels() { image_.reset(); }

 private:
  std::string name_;
  int width_;
  int height_;
  std::shared_ptr<const ImageData> image_;
};

}  // namespace engine
