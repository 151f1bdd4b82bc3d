/*
 * Turns PNG bytes into 8-bit RGBA pixels. readPng loads the whole file and passes it to decodePng,
 * which checks the signature, has stb_image decode the rest and wraps the result; a failure comes
 * back as nullopt with the reason in `error`.
 */
#include "platform/render/ImageData.h"

#include <fstream>
#include <iterator>

#include <stb_image.h>

namespace engine {

ImageData::ImageData(int width, int height, std::vector<std::uint8_t> rgba) {
  // A 2 × 2 image needs exactly 16 bytes; on any other count the members keep their defaults, 0 ×
  // 0 with no pixels.
  if (width < 1 || height < 1 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    return;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
}

std::optional<ImageData> ImageData::readPng(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the image '" + file.string() + "'";
    return std::nullopt;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<ImageData> image = decodePng(bytes, error);
  // decodePng's reason is the tail of a sentence, such as "is not a PNG", so the file name goes in
  // front of it here.
  if (!image) error = "the image '" + file.string() + "' " + error;
  return image;
}

std::optional<ImageData> ImageData::decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
  constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
    error = "is not a PNG";
    return std::nullopt;
  }
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels makes the size below hold for grey and RGB files too.
  stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                           &channels, 4);
  if (!decoded) {
    error = std::string("is damaged: ") + stbi_failure_reason();
    return std::nullopt;
  }
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  ImageData image(width, height, std::vector<std::uint8_t>(decoded, decoded + size));
  stbi_image_free(decoded);
  return image;
}

}  // namespace engine
