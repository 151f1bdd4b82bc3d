/*
 * Checks that an Ogg file decoded slice by slice ends up with the same samples, channels and
 * frequency as one decoded whole, and that foreign data is turned down with a reason. Each test
 * calls step() until it gives false, and only then take(), which hands over the clip or null with
 * the error text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/OggDecoding.h"
#include "platform/core/Resources.h"
#include "support/TempFolder.h"

namespace {

using engine::OggDecoding;

// The menu music (70 s) takes many slices and comes out sample for sample as decoded whole.
TEST(OggDecodingTest, SlicesOfALongFileMakeTheWholeSound) {
  const std::string bytes = testing_support::TempFolder::readBytes(engine::Resources::root() / "music_menu.ogg");
  const std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  std::string error;
  const auto whole = engine::AudioClip::decodeOgg(data, error);
  ASSERT_TRUE(whole) << error;
  OggDecoding decoding(data);
  int steps = 0;
  while (decoding.step()) ++steps;
  // The division rounds down, so a last partial slice need not show up as a counted step.
  EXPECT_GE(steps, static_cast<int>(whole->frameCount() / OggDecoding::kSliceFrames));
  const auto sliced = decoding.take(error);
  ASSERT_TRUE(sliced) << error;
  EXPECT_EQ(sliced->samples(), whole->samples());
  EXPECT_EQ(sliced->channels(), whole->channels());
  EXPECT_EQ(sliced->frequency(), whole->frequency());
}

TEST(OggDecodingTest, AFileThatIsNoOggFinishesAtOnceWithAReason) {
  OggDecoding decoding(std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 0, 0});
  EXPECT_FALSE(decoding.step());
  std::string error;
  EXPECT_EQ(decoding.take(error), nullptr);
  EXPECT_EQ(error, "is not an Ogg Vorbis file");
}

}  // namespace
