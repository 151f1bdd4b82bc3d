#pragma once

#include <filesystem>
#include <string>

/// Saves the frame the game drew last as an image; the desktop build provides it, so the game
/// code stays free of any graphics library.
class FrameCapture {
 public:
  virtual ~FrameCapture() = default;
  /// Writes the last drawn frame to exactly `file` as a PNG (no folders are made); returns false
  /// with `error` saying why when it can't be written.
  virtual bool capture(const std::filesystem::path& file, std::string& error) = 0;
};
