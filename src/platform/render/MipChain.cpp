/*
 * Builds mip levels by repeated halving, each from the level just made rather than from the source
 * image. For sRGB images the colour channels go through two lookup tables, to 16-bit linear light
 * before averaging and back to 8 bits after; other channels are averaged directly.
 */
#include "platform/render/MipChain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// sRGB code to linear light in 16 bits, and back from 16-bit linear light.
struct SrgbTables {
  std::array<std::uint16_t, 256> toLinear{};
  std::vector<std::uint8_t> toSrgb;

  // The tables cover every 8-bit code and every 16-bit linear value, so the pixel loop needs
  // neither pow nor a range check.
  SrgbTables() : toSrgb(65536) {
    for (int c = 0; c < 256; ++c) {
      const double s = c / 255.0;
      const double l = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
      toLinear[c] = static_cast<std::uint16_t>(std::lround(l * 65535.0));
    }
    for (int v = 0; v < 65536; ++v) {
      const double l = v / 65535.0;
      const double s = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
      toSrgb[v] = static_cast<std::uint8_t>(std::lround(std::clamp(s, 0.0, 1.0) * 255.0));
    }
  }
};

const SrgbTables& srgbTables() {
  static const SrgbTables tables;
  return tables;
}

ImageData halve(const ImageData& above, bool srgb) {
  const int w = above.width(), h = above.height();
  const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
  const std::vector<std::uint8_t>& in = above.pixels();
  std::vector<std::uint8_t> out(static_cast<std::size_t>(nw) * nh * 4);
  const SrgbTables* tables = srgb ? &srgbTables() : nullptr;
  for (int y = 0; y < nh; ++y) {
    // Clamping repeats the single row of an image 1 pixel high. With a height of 5, nh is 2 and
    // rows 0-1 and 2-3 are read, so row 4 is left out.
    const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
    for (int x = 0; x < nw; ++x) {
      const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
      const std::size_t at[4] = {(static_cast<std::size_t>(y0) * w + x0) * 4, (static_cast<std::size_t>(y0) * w + x1) * 4,
                                 (static_cast<std::size_t>(y1) * w + x0) * 4, (static_cast<std::size_t>(y1) * w + x1) * 4};
      std::uint8_t* pixel = &out[(static_cast<std::size_t>(y) * nw + x) * 4];
      for (int c = 0; c < 4; ++c) {
        const bool light = tables && c < 3;
        unsigned sum = 0;
        for (std::size_t i : at) sum += light ? tables->toLinear[in[i + c]] : in[i + c];
        // Adding 2 rounds to nearest. Two black and two white sRGB pixels give (131070 + 2) / 4 =
        // 32768, which encodes to 188, where averaging the codes would give 128.
        const unsigned mean = (sum + 2) / 4;
        pixel[c] = light ? tables->toSrgb[mean] : static_cast<std::uint8_t>(mean);
      }
    }
  }
  return ImageData(nw, nh, std::move(out));
}

}  // namespace

std::vector<ImageData> MipChain::below(const ImageData& image, bool srgb) {
  std::vector<ImageData> levels;
  // One side above 1 is enough to go on: 8 x 2 gives 4 x 1, 2 x 1, then 1 x 1.
  const auto larger = [](const ImageData& i) { return !i.empty() && (i.width() > 1 || i.height() > 1); };
  if (!larger(image)) return levels;
  levels.push_back(halve(image, srgb));
  while (larger(levels.back())) levels.push_back(halve(levels.back(), srgb));
  return levels;
}

}  // namespace engine
