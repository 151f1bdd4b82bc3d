/*
 * Makes textures from PNG files, asking a shared file cache first and decoding only when it calls
 * back. A file that can't be read is logged and still yields a texture, built from placeholder
 * pixels, so both outcomes leave load by the same path.
 */
#include "platform/render/Texture.h"

#include "platform/core/FileCache.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace engine {

// Members initialise in the order the class declares them, so both sizes are read before `image`
// is moved from. A null image gives 0 × 0.
Texture::Texture(std::string name, std::shared_ptr<const ImageData> image)
    : name_(std::move(name)),
      width_(image ? image->width() : 0),
      height_(image ? image->height() : 0),
      image_(std::move(image)) {}

std::shared_ptr<Texture> Texture::load(const std::string& name) {
  return FileCache<Texture>::get(Resources::root() / "textures" / (name + ".png"),
                                 [&name](const std::filesystem::path& file) {
                                   std::string error;
                                   auto image = ImageData::readPng(file, error);
                                   if (!image) {
                                     Log::error(error + "; drawn with the placeholder checks");
                                     image = ImageData::placeholder();
                                   }
                                   return std::make_shared<Texture>(
                                       name, std::make_shared<const ImageData>(std::move(*image)));
                                 });
}

std::vector<std::shared_ptr<Texture>> Texture::loaded() { return FileCache<Texture>::all(); }

}  // namespace engine
