/*
 * Checks that PNG data becomes RGBA pixels, and that failures give no image but a message. Test
 * pictures are encoded in memory, then either written to a temporary folder and read by path or
 * decoded straight from the bytes. The same pixel list serves as input and expected output, so a
 * change in row or channel order on the way shows up as a mismatch.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "platform/render/ImageData.h"
#include "support/TempFolder.h"

namespace {

using engine::ImageData;
using testing_support::TempFolder;

// A 2 × 2 image: red, green on top; blue, half-transparent white below.
const std::vector<std::uint8_t> kPixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};

std::string pngOf(const std::vector<std::uint8_t>& rgba, int width, int height, int channels) {
  std::string bytes;
  // The encoder passes its output through an untyped pointer, so the callback casts it back to the
  // string and appends, which also works if the data comes in pieces. Rows must be packed without
  // padding: the stride for kPixels is 2 * 4 = 8 bytes.
  stbi_write_png_to_func([](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  }, &bytes, width, height, channels, rgba.data(), width * channels);
  return bytes;
}

TEST(ImageDataTest, APngDecodesToItsRgbaPixelsTopRowFirst) {
  TempFolder folder;
  const auto file = folder.path() / "square.png";
  TempFolder::writeBytes(file, pngOf(kPixels, 2, 2, 4));
  std::string error;
  const auto image = ImageData::readPng(file, error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width(), 2);
  EXPECT_EQ(image->height(), 2);
  EXPECT_EQ(image->pixels(), kPixels);
}

TEST(ImageDataTest, GreyImagesComeOutAsOpaqueRgba) {
  const std::string png = pngOf({10, 200}, 2, 1, 1);
  std::string error;
  const auto image = ImageData::decodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->pixels(), (std::vector<std::uint8_t>{10, 10, 10, 255, 200, 200, 200, 255}));
}

TEST(ImageDataTest, MissingNotAPngAndTruncatedFilesSayWhichFileAndWhy) {
  TempFolder folder;
  const std::string whole = pngOf(kPixels, 2, 2, 4);
  const struct {
    const char* name;
    const char* bytes;  // null: no file at all
    std::string why;
  } cases[] = {
      {"missing.png", nullptr, "is missing"},
      {"text.png", "hello", "is not a PNG"},
      {"truncated.png", "", "is damaged"},
  };
  for (const auto& c : cases) {
    const auto file = folder.path() / c.name;
    // The null test must come first because the next one reads the first character. A zero there
    // selects the first half of a real PNG, which keeps its signature and so fails later than
    // plain text does.
    if (c.bytes) TempFolder::writeBytes(file, *c.bytes ? c.bytes : whole.substr(0, whole.size() / 2));
    std::string error;
    EXPECT_FALSE(ImageData::readPng(file, error)) << c.name;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(ImageDataTest, APixelCountThatDoesNotMatchTheSizeGivesAnEmptyImage) {
  // Four pixels of four channels need 2 * 2 * 4 = 16 bytes; 12 are only enough for three pixels.
  EXPECT_TRUE(ImageData(2, 2, std::vector<std::uint8_t>(12)).empty());
  EXPECT_TRUE(ImageData(0, 0, {}).empty());
  EXPECT_FALSE(ImageData(1, 1, std::vector<std::uint8_t>(4)).empty());
}

}  // namespace
