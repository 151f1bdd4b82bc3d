/*
 * Reads the current GL read framebuffer into packed RGB rows and encodes such rows as a PNG. A
 * refused size comes back as a frame with zero sides and no bytes, which writePng turns into an
 * error message.
 */
#include "platform/sdl_gl/FramePng.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <stb_image_write.h>

#include "platform/sdl_gl/Gl.h"

namespace engine {

FramePixels readFramePixels(int width, int height) {
  FramePixels frame;
  if (width < 1 || height < 1) return frame;
  frame.width = width;
  frame.height = height;
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<unsigned char>& pixels = frame.rgb;
  pixels.resize(count * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Packs in place, front to back: the write index never passes the read index, so no byte is
  // overwritten before it is read. Pixel 2, for example, moves from bytes 8-10 to bytes 6-8.
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t c = 0; c < 3; ++c) pixels[i * 3 + c] = pixels[i * 4 + c];
  }
  pixels.resize(count * 3);
  pixels.shrink_to_fit();
  // GL rows run bottom-up, PNG rows top-down.
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 3;
  // The middle row of an odd height stays where it is, and a height of 1 swaps nothing.
  for (std::size_t top = 0, bottom = static_cast<std::size_t>(height) - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.begin() + top * rowBytes, pixels.begin() + (top + 1) * rowBytes,
                     pixels.begin() + bottom * rowBytes);
  }
  return frame;
}

bool writePng(const std::filesystem::path& file, const FramePixels& pixels, std::string& error) {
  if (pixels.width < 1 || pixels.height < 1) {
    error = "no frame to capture (" + std::to_string(pixels.width) + " x " + std::to_string(pixels.height) + ")";
    return false;
  }
  // Cleared so that an older error isn't given as the reason for this failure.
  errno = 0;
  if (!stbi_write_png(file.c_str(), pixels.width, pixels.height, 3, pixels.rgb.data(), pixels.width * 3)) {
    error = "cannot write '" + file.string() + "'" + (errno ? std::string(": ") + std::strerror(errno) : "");
    return false;
  }
  return true;
}

}  // namespace engine
