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

  /// Largest PNG file read, in bytes, and largest side decoded, in pixels.
  static constexpr std::size_t kMaxFileBytes = 32u << 20;
  static constexpr int kMaxSide = 8192;

  /// Decodes the PNG `file`; returns nullopt with `error` naming the file and saying why when it
  /// is missing, a folder, unreadable, too large, damaged or not a PNG. Grey, grey-alpha and RGB
  /// images come out as RGBA.
  static std::optional<ImageData> readPng(const std::filesystem::path& file, std::string& error);
  /// Decodes a PNG held in memory; `error` says why when it isn't one (never empty).
  static std::optional<ImageData> decodePng(std::span<const std::uint8_t> bytes, std::string& error);
  /// Returns the image drawn in place of one that can't be read: 16 x 16 magenta and black checks.
  static ImageData placeholder();

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  /// Returns the pixels: 4 bytes (R, G, B, A) each, row `y` at `y * width * 4`.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  // Returns the decoder's reason for its last failure, or a stand-in when it gave none.
  static std::string failureReason();

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
