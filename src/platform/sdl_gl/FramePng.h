#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// A frame read back from GL: 8-bit RGB, top row first.
struct FramePixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
};

/// Reads the lower-left `width` × `height` pixels of the current GL read framebuffer, as RGBA (the
/// one read format OpenGL ES guarantees) with the alpha dropped; waits for drawing into it to
/// finish. Empty for an empty size.
FramePixels readFramePixels(int width, int height);
/// Writes `pixels` to `file` as a PNG. Writes exactly that file and creates no folders; returns
/// false with `error` saying why when there are no pixels or the file can't be written.
bool writePng(const std::filesystem::path& file, const FramePixels& pixels, std::string& error);

}  // namespace engine
