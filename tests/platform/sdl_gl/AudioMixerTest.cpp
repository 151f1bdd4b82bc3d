#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/sdl_gl/AudioMixer.h"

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

// Fading in rises from silence to the voice's volume over the given time; fading out falls to
// silence and drops the voice (the music between two scenes, the engine at a level's end).
TEST(AudioMixerTest, VoicesFadeInFromSilenceAndFadeOutToTheirEnd) {
  AudioMixer mixer(1000);
  const int music = mixer.start(constantClip(10000, 100), {1.0f, true, 1.0f, engine::AudioChannel::Music, 0.5f});
  auto out = mixFrames(mixer, 600);
  EXPECT_LT(out[0], 100);
  EXPECT_NEAR(out[2 * 249], 5000, 30);
  EXPECT_EQ(out[2 * 499], 10000);
  EXPECT_EQ(out[2 * 599], 10000);

  mixer.fadeOut(music, 0.5f);
  out = mixFrames(mixer, 600);
  EXPECT_NEAR(out[0], 10000, 30) << "no cut";
  EXPECT_NEAR(out[2 * 249], 5000, 30);
  EXPECT_LT(out[2 * 498], 100);
  EXPECT_EQ(out[2 * 550], 0);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

// A windowed single-frequency transform of the left side: the level of `hz` in dB relative to
// a full-scale sine of `amplitude` (4-term Blackman-Harris window, sidelobes below -92 dB).
double levelDb(const std::vector<std::int16_t>& stereo, int rate, double hz, double amplitude) {
  const std::size_t n = stereo.size() / 2;
  double re = 0.0, im = 0.0, windowSum = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double x = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(n - 1);
    const double w = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
    const double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate;
    re += stereo[2 * i] * w * std::cos(phase);
    im -= stereo[2 * i] * w * std::sin(phase);
    windowSum += w;
  }
  return 20.0 * std::log10(std::hypot(re, im) / (amplitude * windowSum / 2.0) + 1e-12);
}

// Resampling leaves no images and pitching leaves no aliases: a tone read at another rate or
// pitch comes out at its own level, and the mirror frequencies linear interpolation would leave
// (the old 22 kHz chime's at 14-21 kHz) stay below -70 dB.
TEST(AudioMixerTest, ResamplingAndPitchLeaveNoImagesAboveMinus70Db) {
  constexpr double kAmplitude = 10000.0;
  const struct {
    int clipRate, outputRate;
    float pitch;
    double tone, image;  // Hz in the output: where the tone sounds and where its image would
    bool toneKept;        // false when the tone is past the output's Nyquist rate at this pitch
  } cases[] = {
      {22050, 44100, 1.0f, 5000.0, 17050.0, true},   // a 22 kHz clip on a 44.1 kHz device
      {44100, 48000, 1.0f, 2000.0, 5900.0, true},    // a 44.1 kHz clip on a 48 kHz device
      {44100, 44100, 0.85f, 2550.0, 9165.0, true},   // the engine at idle: 3 kHz read slower
      {44100, 44100, 2.4f, 36000.0, 8100.0, false},  // the engine at redline: 15 kHz aliasing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clipRate << " Hz clip at " << c.outputRate << " Hz, pitch " << c.pitch);
    const double clipTone = c.tone / c.pitch;
    std::vector<std::int16_t> sine(static_cast<std::size_t>(c.clipRate));  // one second: whole periods
    for (std::size_t i = 0; i < sine.size(); ++i) {
      sine[i] = static_cast<std::int16_t>(std::lround(kAmplitude * std::sin(2.0 * std::numbers::pi * clipTone * static_cast<double>(i) / c.clipRate)));
    }
    AudioMixer mixer(c.outputRate);
    mixer.start(std::make_shared<AudioClip>(sine, 1, c.clipRate), {1.0f, true, c.pitch});
    mixFrames(mixer, 4096);  // past the start, where the filter reads round the loop
    const auto out = mixFrames(mixer, 32768);
    if (c.toneKept) {
      EXPECT_NEAR(levelDb(out, c.outputRate, c.tone, kAmplitude), 0.0, 0.2) << "the tone itself";
    }
    EXPECT_LT(levelDb(out, c.outputRate, c.image, kAmplitude), -70.0) << "its image at " << c.image << " Hz";
  }
}

}  // namespace
