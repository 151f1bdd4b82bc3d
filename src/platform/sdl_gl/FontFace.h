#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <imgui.h>

namespace engine {

/// A TrueType face's bytes, checked before the GUI's font builder is given them: FreeType opens
/// the face and finds a Unicode map, and bakes() renders its glyphs as the builder will, so a
/// damaged or oversized face is turned away with a reason instead of breaking the builder.
class FontFace {
 public:
  /// Largest font file read, in bytes.
  static constexpr std::size_t kMaxFileBytes = 16u << 20;
  /// The builder renders each glyph into a scratch block of this many bytes, 4 a pixel.
  static constexpr std::size_t kGlyphBufferBytes = 256 * 1024;
  /// Longest glyph side the builder packs whatever the atlas width it picks (512 px at least,
  /// less a pixel of padding and one to spare), in pixels.
  static constexpr int kMaxGlyphSide = 510;

  /// Reads and opens the face in `file`; nullopt with `error` saying why (never empty).
  static std::optional<FontFace> read(const std::filesystem::path& file, std::string& error);
  /// Opens the face held in `bytes`; nullopt with `error` saying why (never empty).
  static std::optional<FontFace> open(std::vector<std::uint8_t> bytes, std::string& error);
  ~FontFace();
  FontFace(FontFace&&) noexcept;
  FontFace& operator=(FontFace&&) noexcept;

  /// Returns whether the builder can bake `codepoints` (inclusive pairs, 0-ended, as the GUI's
  /// ranges) at `pixelSize`: at least one glyph renders and every glyph fits its glyph buffer;
  /// light hinting, as the builder's.
  bool bakes(float pixelSize, const ImWchar* codepoints) const;
  /// Returns the face's bytes, for the builder.
  std::span<const std::uint8_t> bytes() const { return bytes_; }

 private:
  struct Handles;
  FontFace(std::vector<std::uint8_t> bytes, std::unique_ptr<Handles> handles);

  std::vector<std::uint8_t> bytes_;  // FreeType reads the face from these: kept with it
  std::unique_ptr<Handles> handles_;
};

}  // namespace engine
