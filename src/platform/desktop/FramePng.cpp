#include "platform/desktop/FramePng.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <stb_image_write.h>

#include "platform/desktop/Gl.h"

namespace engine {

bool writeFramePng(const std::filesystem::path& file, int width, int height, std::string& error) {
  if (width < 1 || height < 1) {
    error = "no frame to capture (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    return false;
  }
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  std::vector<unsigned char> pixels(rowBytes * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // GL rows run bottom-up, PNG rows top-down.
  for (std::size_t top = 0, bottom = static_cast<std::size_t>(height) - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.begin() + top * rowBytes, pixels.begin() + (top + 1) * rowBytes,
                     pixels.begin() + bottom * rowBytes);
  }
  errno = 0;
  if (!stbi_write_png(file.c_str(), width, height, 3, pixels.data(), static_cast<int>(rowBytes))) {
    error = "cannot write '" + file.string() + "'" + (errno ? std::string(": ") + std::strerror(errno) : "");
    return false;
  }
  return true;
}

}  // namespace engine
