/*
 * Feeds the comment header check the shipped music, first whole and then with one length or count
 * overwritten or the data cut off. Each damaged case starts from a fresh copy of the file, and the
 * error text is checked too, so that a refusal for another reason doesn't pass.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/audio/VorbisHeaderCheck.h"
#include "platform/core/Resources.h"
#include "support/TempFolder.h"

namespace {

using engine::VorbisHeaderCheck;

std::string shippedMusic() {
  return testing_support::TempFolder::readBytes(engine::Resources::root() / "music_menu.ogg");
}

bool fits(const std::string& file, std::string& error) {
  return VorbisHeaderCheck::commentsFit({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}, error);
}

// The lowest byte goes first, so 0x7fffffff is written as ff ff ff 7f.
void putLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

TEST(VorbisHeaderCheckTest, TheShippedMusicPasses) {
  std::string error;
  EXPECT_TRUE(fits(shippedMusic(), error)) << error;
}

// The comment header's vendor length, then its comment count, claiming more than the header
// holds: the count is what once made the decoder crash cleaning up after a failed allocation.
TEST(VorbisHeaderCheckTest, CountsBeyondTheCommentHeaderAreRefused) {
  const std::string music = shippedMusic();
  const std::size_t header = music.find("\x03vorbis");
  ASSERT_NE(header, std::string::npos);
  // Skips the type byte 3 and the six letters of "vorbis", 1 + 6 = 7 bytes.
  const std::size_t vendorAt = header + 7;
  // Only the low two of the four length bytes are read, which is enough for a vendor text shorter
  // than 65536 bytes.
  const std::uint32_t vendor = static_cast<std::uint8_t>(music[vendorAt]) | static_cast<std::uint8_t>(music[vendorAt + 1]) << 8;
  const struct {
    std::size_t at;
    std::uint32_t value;
    const char* says;
  } cases[] = {
      {vendorAt, 0xfffffff0u, "vendor runs past it"},
      {vendorAt + 4 + vendor, 0x7fffffffu, "counts more comments than it holds"},
  };
  for (const auto& c : cases) {
    std::string damaged = music;
    putLittleEndian32(damaged, c.at, c.value);
    std::string error;
    EXPECT_FALSE(fits(damaged, error)) << c.says;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::string error;
  // Keeps the 7-byte signature and two of the four length bytes, so even the vendor length is
  // incomplete.
  EXPECT_FALSE(fits(music.substr(0, header + 9), error)) << "a comment header cut short";
  EXPECT_EQ(error, "is damaged: no whole comment header");
}

}  // namespace
