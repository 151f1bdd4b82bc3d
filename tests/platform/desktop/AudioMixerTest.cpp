#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/desktop/AudioMixer.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;

std::shared_ptr<AudioClip> constantClip(std::int16_t value, int frames, int channels = 1, int rate = 1000) {
  return std::make_shared<AudioClip>(std::vector<std::int16_t>(frames * channels, value), channels, rate);
}

std::vector<std::int16_t> mixFrames(AudioMixer& mixer, std::size_t frames) {
  std::vector<std::int16_t> out(frames * 2, 123);
  mixer.mix(out.data(), frames);
  return out;
}

TEST(AudioMixerTest, SilenceWithoutVoices) {
  AudioMixer mixer(1000);
  for (std::int16_t s : mixFrames(mixer, 8)) EXPECT_EQ(s, 0);
}

TEST(AudioMixerTest, VoicesAddUpAtTheirVolumeOnBothSides) {
  AudioMixer mixer(1000);
  mixer.start(constantClip(1000, 100), {0.5f, false});
  mixer.start(constantClip(2000, 100), {1.0f, false});
  for (std::int16_t s : mixFrames(mixer, 10)) EXPECT_EQ(s, 2500);
}

TEST(AudioMixerTest, StereoClipsKeepTheirSides) {
  AudioMixer mixer(1000);
  auto clip = std::make_shared<AudioClip>(std::vector<std::int16_t>{100, -100, 100, -100}, 2, 1000);
  mixer.start(clip, {1.0f, true});
  const auto out = mixFrames(mixer, 4);
  for (std::size_t f = 0; f < 4; ++f) {
    EXPECT_EQ(out[2 * f], 100);
    EXPECT_EQ(out[2 * f + 1], -100);
  }
}

// Two loud voices together are turned down to the ceiling instead of clipping (or wrapping),
// and the level comes back once the loud part ends.
TEST(AudioMixerTest, LoudSumsAreLimitedAndTheGainRecoversAfterThem) {
  constexpr int kRate = 44100;
  AudioMixer mixer(kRate);
  mixer.start(constantClip(-30000, 441, 1, kRate), {1.0f, false});
  mixer.start(constantClip(-30000, 441, 1, kRate), {1.0f, false});
  mixer.start(constantClip(10000, kRate, 1, kRate), {1.0f, false});
  const auto out = mixFrames(mixer, kRate / 2);
  const int ceiling = static_cast<int>(AudioMixer::kLimiterCeiling) + 1;
  for (std::size_t i = 0; i < 441 * 2; ++i) {
    ASSERT_LT(out[i], 0) << "limited, never wrapped";
    ASSERT_LE(-out[i], ceiling) << "sample " << i;
  }
  EXPECT_LT(out[2 * 450], 10000) << "ducked just after the loud part";
  EXPECT_NEAR(out[2 * (kRate / 2 - 1)], 10000, 10) << "back to full level within half a second";
}

TEST(AudioMixerTest, AOneShotEndsAfterItsLengthAndALoopGoesOn) {
  AudioMixer mixer(1000);
  mixer.start(constantClip(1000, 5), {1.0f, false});
  const int loop = mixer.start(constantClip(10, 3), {1.0f, true});
  const auto out = mixFrames(mixer, 8);
  EXPECT_EQ(out[2 * 4], 1010);  // last frame of the one-shot
  EXPECT_EQ(out[2 * 5], 10);    // the loop alone after it
  EXPECT_EQ(out[2 * 7], 10);
  EXPECT_EQ(mixer.voiceCount(), 1u);
  mixer.stop(loop);
  EXPECT_EQ(mixer.voiceCount(), 0u);
  EXPECT_EQ(mixFrames(mixer, 1)[0], 0);
}

TEST(AudioMixerTest, AClipAtHalfTheOutputRateLastsTwiceAsManyFrames) {
  AudioMixer mixer(2000);
  mixer.start(constantClip(500, 10, 1, 1000), {1.0f, false});
  const auto out = mixFrames(mixer, 24);
  EXPECT_EQ(out[2 * 19], 500);
  EXPECT_EQ(out[2 * 20], 0);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(AudioMixerTest, EmptyClipsAndUnknownVoicesAreIgnored) {
  AudioMixer mixer(1000);
  mixer.start(nullptr, {1.0f, true});
  mixer.start(constantClip(1, 0), {1.0f, true});
  mixer.stop(999);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

// A rising ramp read faster covers more of itself in the same buffer: the engine sample at a
// higher engine speed.
TEST(AudioMixerTest, AHigherPitchPlaysTheSampleFaster) {
  std::vector<std::int16_t> ramp(1000);
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i * 10);
  auto clip = std::make_shared<AudioClip>(ramp, 1, 1000);
  for (float pitch : {1.0f, 2.0f, 3.5f}) {
    AudioMixer mixer(1000);
    mixer.start(clip, {1.0f, true, pitch});
    const auto out = mixFrames(mixer, 100);
    EXPECT_NEAR(out[2 * 99], 99 * 10 * pitch, 1.0) << pitch;
  }
  AudioMixer mixer(1000);
  const int engine = mixer.start(clip, {1.0f, true, 1.0f});
  mixFrames(mixer, 100);
  mixer.setPitch(engine, 2.0f);  // the throttle opens while it plays
  const auto out = mixFrames(mixer, 100);
  EXPECT_NEAR(out[2 * 99], (100 + 99 * 2) * 10, 1.0);
}

// Pausing sets the global volume to 0: a playing loop falls silent by the end of the next buffer
// and comes back on resume; channel and voice volumes reach playing voices the same way.
TEST(AudioMixerTest, VolumeChangesReachPlayingVoicesWithinOneBuffer) {
  AudioMixer mixer(44100);
  const int music = mixer.start(constantClip(10000, 100, 1, 44100), {1.0f, true, 1.0f, engine::AudioChannel::Music});
  const std::size_t buffer = 1024;
  EXPECT_EQ(mixFrames(mixer, buffer)[0], 10000);

  mixer.setMasterVolume(0.0f);
  auto out = mixFrames(mixer, buffer);
  EXPECT_GT(out[0], 0) << "glides down rather than clicking";
  for (std::size_t f = AudioMixer::kGainGlideFrames; f < buffer; ++f) ASSERT_EQ(out[2 * f], 0) << f;
  for (std::int16_t s : mixFrames(mixer, buffer)) ASSERT_EQ(s, 0);
  EXPECT_EQ(mixer.voiceCount(), 1u) << "paused, not stopped";

  mixer.setMasterVolume(1.0f);
  EXPECT_EQ(mixFrames(mixer, buffer)[2 * (buffer - 1)], 10000);
  mixer.setChannelVolume(engine::AudioChannel::Music, 0.5f);
  EXPECT_EQ(mixFrames(mixer, buffer)[2 * (buffer - 1)], 5000);
  mixer.setChannelVolume(engine::AudioChannel::Effects, 0.0f);  // not this voice's channel
  mixer.setVolume(music, 0.2f);
  EXPECT_EQ(mixFrames(mixer, buffer)[2 * (buffer - 1)], 1000);
}

}  // namespace
