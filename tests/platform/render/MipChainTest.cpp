#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/ImageData.h"
#include "platform/render/MipChain.h"

namespace {

using engine::ImageData;
using engine::MipChain;

ImageData grey(int width, int height, std::uint8_t value) {
  return ImageData(width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, value));
}

TEST(MipChainTest, EachLevelHalvesTheOneAboveDownToOnePixel) {
  const struct {
    int width, height;
    std::vector<std::pair<int, int>> levels;
  } cases[] = {
      {256, 256, {{128, 128}, {64, 64}, {32, 32}, {16, 16}, {8, 8}, {4, 4}, {2, 2}, {1, 1}}},
      {4, 256, {{2, 128}, {1, 64}, {1, 32}, {1, 16}, {1, 8}, {1, 4}, {1, 2}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {1, 1, {}},
      {0, 0, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int, int>> sizes;
    for (const ImageData& level : MipChain::below(grey(c.width, c.height, 90), true)) {
      sizes.emplace_back(level.width(), level.height());
      EXPECT_EQ(level.pixels(), grey(level.width(), level.height(), 90).pixels()) << "a flat image stays flat";
    }
    EXPECT_EQ(sizes, c.levels) << c.width << " x " << c.height;
  }
}

// Black and white side by side average to half the light: sRGB code 188, not 128. Alpha and a
// linear image's channels average as stored.
TEST(MipChainTest, SrgbColourAveragesAsLightAndAlphaAsStored) {
  const ImageData pair(2, 1, {0, 0, 255, 0, 255, 255, 255, 255});
  const std::vector<ImageData> srgb = MipChain::below(pair, true);
  ASSERT_EQ(srgb.size(), 1u);
  EXPECT_EQ(srgb[0].pixels(), (std::vector<std::uint8_t>{188, 188, 255, 128}));
  const std::vector<ImageData> linear = MipChain::below(pair, false);
  ASSERT_EQ(linear.size(), 1u);
  EXPECT_EQ(linear[0].pixels(), (std::vector<std::uint8_t>{128, 128, 255, 128}));
}

// A pixel of the next level is the mean of its own 2 x 2 only: the corners of a 4 x 4 image
// stay apart.
TEST(MipChainTest, APixelAveragesItsOwnFourPixelsAbove) {
  std::vector<std::uint8_t> rgba(4 * 4 * 4, 0);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) rgba[(static_cast<std::size_t>(y) * 4 + x) * 4] = 200;  // top left quarter red
  }
  const std::vector<ImageData> levels = MipChain::below(ImageData(4, 4, rgba), false);
  ASSERT_EQ(levels.size(), 2u);
  const std::vector<std::uint8_t>& half = levels[0].pixels();
  EXPECT_EQ(half[0], 200);
  EXPECT_EQ(half[4], 0);
  EXPECT_EQ(half[8], 0);
  EXPECT_EQ(half[12], 0);
  EXPECT_EQ(levels[1].pixels()[0], 50);
}

}  // namespace
