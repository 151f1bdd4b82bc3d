#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// An image's pixels in memory: 8-bit RGBA, rows from the top of the image down, no padding.
/// Knows nothing of GL, so it loads headless too.
class ImageData {
 public:
  /// Makes a `width` × `height` image of `rgba` (4 bytes a pixel, top row first); a pixel count
  /// that doesn't match the size gives an empty image.
  ImageData(int width, int height, std::vector<std::uint8_t> rgba);

  /// Decodes the PNG `file`; returns nullopt with `error` naming the file and saying why when it
  /// is missing, unreadable or not a PNG. Grey, grey-alpha and RGB images come out as RGBA.
  static std::optional<ImageData> readPng(const std::filesystem::path& file, std::string& error);
  /// Decodes a PNG held in memory; `error` says why when it isn't one.
  static std::optional<ImageData> decodePng(std::span<const std::uint8_t> bytes, std::string& error);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  /// Returns the pixels: 4 bytes (R, G, B, A) each, row `y` at `y * width * 4`.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
