// A PNG file's bytes, decoded as a texture or sprite would be.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render/ImageData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto image = engine::ImageData::decodePng({data, size}, error);
  if (!image && error.empty()) __builtin_trap();  // every refusal says why
  if (image && image->pixels().size() != static_cast<std::size_t>(image->width()) * image->height() * 4) {
    __builtin_trap();
  }
  return 0;
}
