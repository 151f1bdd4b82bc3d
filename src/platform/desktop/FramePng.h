#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// Writes the lower-left `width` × `height` pixels of the current GL read framebuffer to `file`
/// as an 8-bit RGB PNG, top row first; waits for drawing into it to finish. Writes exactly that file and creates no folders; returns
/// false with `error` saying why when the size is empty or the file can't be written.
bool writeFramePng(const std::filesystem::path& file, int width, int height, std::string& error);

}  // namespace engine
