#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "support/DamagedFile.h"
#include "support/LogCapture.h"

namespace {

using namespace testing_support;

struct SoundKind {
  const char* file;  // a shipped sound
  std::shared_ptr<engine::AudioClip> (*load)(const std::filesystem::path&);
};

class DamagedAudioTest : public testing::TestWithParam<std::tuple<SoundKind, Damage>> {};

// A damaged sound stays silent after one line naming it. A middle changed in the samples only is
// still a sound and may play as noise, and an Ogg stream cut between pages plays the pages there
// (its pages carry no total to check against): those say nothing or one line and never break.
TEST_P(DamagedAudioTest, StaysSilentAfterOneLineNamingTheFile) {
  const auto [kind, damage] = GetParam();
  TempFolder folder;
  const auto file = damagedCopy(folder.path(), kind.file, engine::Resources::root() / kind.file, damage);
  LogCapture log;
  std::shared_ptr<engine::AudioClip> clip;
  {
    Unprivileged reader;
    clip = kind.load(file);
  }
  const bool mayPlay = damage == Damage::BadMiddle || (damage == Damage::Half && kind.load == &engine::AudioClip::loadOgg);
  if (mayPlay && clip) {
    EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());
    return;
  }
  EXPECT_FALSE(clip);
  ASSERT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("'" + file.string() + "'"), 1);
  EXPECT_EQ(log.countContaining("it stays silent"), 1);
  if (const char* why = damageReason(damage)) {
    EXPECT_EQ(log.countContaining(why), 1);
  }
}

const SoundKind kWav{"click.wav", &engine::AudioClip::loadWav};
const SoundKind kOgg{"music_menu.ogg", &engine::AudioClip::loadOgg};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedAudioTest,
                         testing::Combine(testing::Values(kWav, kOgg), testing::ValuesIn(kEveryDamage)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).file == kWav.file ? "wav_" : "ogg_") +
                                  damageName(std::get<1>(info.param));
                         });

TEST(AudioFormatLimitTest, AWavOfManyChannelsIsRefusedWithAReason) {
  std::string wav = TempFolder::readBytes(engine::Resources::root() / "click.wav");
  wav[22] = 64;  // the fmt chunk's channel count
  std::string error;
  EXPECT_FALSE(engine::AudioClip::decodeWav({reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size()}, error));
  EXPECT_EQ(error, "has 64 channels, not 1 or 2");
}

// Float samples outside -1..1 are clipped, and one that is not a number is silence.
TEST(AudioFormatLimitTest, FloatSamplesAreClippedAndNaNIsSilent) {
  const float samples[] = {std::numeric_limits<float>::quiet_NaN(), 1.0f, -2.0f,
                           std::numeric_limits<float>::infinity()};
  std::vector<std::uint8_t> wav;
  const auto bytes = [&](const void* data, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    wav.insert(wav.end(), p, p + n);
  };
  const auto word = [&](std::uint32_t v) { bytes(&v, 4); };
  const auto half = [&](std::uint16_t v) { bytes(&v, 2); };
  bytes("RIFF", 4);
  word(4 + 8 + 16 + 8 + sizeof samples);
  bytes("WAVEfmt ", 8);
  word(16);
  half(3);  // IEEE float
  half(1);
  word(44100);
  word(44100 * 4);
  half(4);
  half(32);
  bytes("data", 4);
  word(sizeof samples);
  bytes(samples, sizeof samples);
  std::string error;
  const auto clip = engine::AudioClip::decodeWav(wav, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{0, 32767, -32767, 32767}));
}

}  // namespace
