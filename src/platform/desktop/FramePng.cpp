/*
 * Reads the framebuffer back as RGBA, then turns it into a top-down RGB image within the same
 * buffer before encoding it, so no second pixel buffer is needed here.
 */
#include "platform/desktop/FramePng.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <stb_image_write.h>

#include "platform/desktop/Gl.h"

namespace engine {

bool writeFramePng(const std::filesystem::path& file, int width, int height, std::string& error) {
  // Also keeps height - 1 below from wrapping around as an unsigned value.
  if (width < 1 || height < 1) {
    error = "no frame to capture (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    return false;
  }
  // RGBA is the one read format OpenGL ES guarantees; the alpha is dropped in place.
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<unsigned char> pixels(count * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Going forward is what makes the in-place packing work, as a write never passes the read
  // position: pixel 2 is read from bytes 8 to 10 and written to 6 to 8, and byte 8 has been read
  // by then.
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t c = 0; c < 3; ++c) pixels[i * 3 + c] = pixels[i * 4 + c];
  }
  pixels.resize(count * 3);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  // GL rows run bottom-up, PNG rows top-down.
  for (std::size_t top = 0, bottom = static_cast<std::size_t>(height) - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.begin() + top * rowBytes, pixels.begin() + (top + 1) * rowBytes,
                     pixels.begin() + bottom * rowBytes);
  }
  // Cleared so that a failure that sets no errno isn't reported with the reason of some earlier
  // call.
  errno = 0;
  if (!stbi_write_png(file.c_str(), width, height, 3, pixels.data(), static_cast<int>(rowBytes))) {
    error = "cannot write '" + file.string() + "'" + (errno ? std::string(": ") + std::strerror(errno) : "");
    return false;
  }
  return true;
}

}  // namespace engine
