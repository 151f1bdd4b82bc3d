/*
 * Turns PNG files or bytes into RGBA pixels in memory, four bytes each, and makes a check pattern
 * to stand in for an image. readPng() fetches the file and passes its bytes to decodePng(), which
 * tests signature, length and header before stb_image decodes. A failure leaves a phrase such as
 * "is empty" in `error`, which readPng() completes with the file's name.
 */
#include "platform/render/ImageData.h"

#include <algorithm>
#include <iterator>

#include <stb_image.h>

#include "platform/core/AssetFile.h"

namespace engine {

// A buffer that doesn't fit the size is dropped without an error, leaving the members at their
// defaults; 2 x 2 pixels need exactly 16 bytes.
ImageData::ImageData(int width, int height, std::vector<std::uint8_t> rgba) {
  if (width < 1 || height < 1 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    return;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
}

std::optional<ImageData> ImageData::readPng(const std::filesystem::path& file, std::string& error) {
  std::optional<ImageData> image;
  if (const auto bytes = AssetFile::read(file, kMaxFileBytes, error)) image = decodePng(*bytes, error);
  if (!image) error = "the image '" + file.string() + "' " + error;
  return image;
}

std::optional<ImageData> ImageData::decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
  constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // The length is tested first, so the comparison has eight bytes to read.
  if (bytes.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
    error = bytes.empty() ? "is empty" : "is not a PNG";
    return std::nullopt;
  }
  if (bytes.size() > kMaxFileBytes) {
    error = "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    return std::nullopt;
  }
  const int size = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  // The header's size first: a damaged one must not make the decoder ask for gigabytes.
  if (!stbi_info_from_memory(bytes.data(), size, &width, &height, &channels)) {
    error = "is damaged: " + failureReason();
    return std::nullopt;
  }
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    error = "is " + std::to_string(width) + " x " + std::to_string(height) + " pixels, beyond " +
            std::to_string(kMaxSide) + " a side";
    return std::nullopt;
  }
  // The final 4 asks for RGBA whatever the file holds, so the buffer has width * height * 4 bytes;
  // `channels` still reports the file's own count.
  stbi_uc* decoded = stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4);
  if (!decoded) {
    error = "is damaged: " + failureReason();
    return std::nullopt;
  }
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  // Copies the pixels, because stb_image's buffer has to be given back with its own free function.
  ImageData image(width, height, std::vector<std::uint8_t>(decoded, decoded + pixels));
  stbi_image_free(decoded);
  return image;
}

std::string ImageData::failureReason() {
  const char* reason = stbi_failure_reason();
  return reason && *reason ? reason : "the decoder gave no reason";
}

ImageData ImageData::placeholder() {
  // Magenta and black checks, 8 pixels each: plainly not art, so a missing file is seen.
  constexpr int kSide = 16;
  std::vector<std::uint8_t> rgba(kSide * kSide * 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Pixel (3, 9) gives 0 + 1, odd, so black; (9, 9) gives 1 + 1, even, so magenta.
      const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
      std::uint8_t* pixel = &rgba[static_cast<std::size_t>(y * kSide + x) * 4];
      pixel[0] = magenta ? 255 : 0;
      pixel[1] = 0;
      pixel[2] = magenta ? 255 : 0;
      pixel[3] = 255;
    }
  }
  return ImageData(kSide, kSide, std::move(rgba));
}

}  // namespace engine
