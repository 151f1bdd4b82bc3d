/*
 * Checks when an AudioSource counts as playing, which voices it starts, stops or fades, and how
 * clips load from files. Tests on clip length and looping run engine time and read isPlaying,
 * using zero-filled clips whose length is all that matters. Tests on stopping and fading first
 * install an output that records its calls, and then refer to voices by their starting order. The
 * last two load sounds through Resources, which needs the clip readers registered beforehand.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;

// One channel at 1000 Hz makes one sample a millisecond, so clipOf(0.05) holds 50 samples, all
// zero.
std::shared_ptr<AudioClip> clipOf(double seconds) {
  return std::make_shared<AudioClip>(std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000)), 1, 1000);
}

// Writes a mono 16-bit WAV of `frames` samples at 8 kHz.
void writeWav(const std::filesystem::path& file, std::uint32_t frames) {
  // Writes the value's bytes as they lie in memory. WAV fields are little-endian, so this relies
  // on a little-endian machine.
  auto u32 = [](std::ofstream& o, std::uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, std::uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
  std::ofstream o(file, std::ios::binary);
  o.write("RIFF", 4);
  // The size of what follows this field: 4 for "WAVE", 24 for the fmt chunk and 8 for the data
  // header, plus two bytes a sample. For 4000 frames that is 8036.
  u32(o, 36 + frames * 2);
  o.write("WAVEfmt ", 8);
  // A 16-byte fmt chunk: format 1 (PCM), one channel, 8000 frames a second, 16000 bytes a second,
  // 2 bytes a frame and 16 bits a sample. The byte rate is 8000 * 2 and must change along with the
  // sample rate.
  u32(o, 16);
  u16(o, 1);
  u16(o, 1);
  u32(o, 8000);
  u32(o, 16000);
  u16(o, 2);
  u16(o, 16);
  o.write("data", 4);
  u32(o, frames * 2);
  // The cast wraps at 65536, which gives a sawtooth: sample 676 is 65572 and is stored as 36.
  for (std::uint32_t i = 0; i < frames; ++i) u16(o, static_cast<std::uint16_t>(i * 97));
}

class AudioSourceTest : public testing_support::EngineFixture {
 protected:
  AudioSource& source() {
    auto& s = engine::GameObject::create("Speaker").addComponent<AudioSource>();
    // Turned off so that sound starts only where a test calls play or playOneShot.
    s.setPlayOnAwake(false);
    return s;
  }
  // Returns a source playing a one-second loop.
  AudioSource& loopPlaying() {
    AudioSource& s = source();
    s.setClip(clipOf(1.0));
    s.setLoop(true);
    s.play();
    return s;
  }
};

TEST_F(AudioSourceTest, IsPlayingFollowsTheClipLengthInRealTime) {
  AudioSource& s = source();
  s.setClip(clipOf(0.5));
  s.play();
  EXPECT_TRUE(s.isPlaying());
  engine::Time::setTimeScale(0.01f);  // sound is not slowed by the paused game
  runSeconds(0.4);
  EXPECT_TRUE(s.isPlaying());
  // 0.6 s in all, past the 0.5 s clip. Timed by the scaled clock it would have advanced only 0.006
  // s and still be playing.
  runSeconds(0.2);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
  AudioSource& s = source();
  s.playOneShot(clipOf(1.0));
  s.playOneShot(clipOf(1.0));
  EXPECT_EQ(s.voiceCount(), 2);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  // A null clip starts no voice and logs one line.
  s.playOneShot(nullptr);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(log.countContaining("null audio clip"), 1);
}

// Remembers which voices were stopped and which were faded out, over how long.
class StopRecordingOutput : public engine::AudioOutput {
 public:
  // Voices are numbered from 0 in the order they start, so a test can name them by the order of
  // its play calls.
  int startVoice(std::shared_ptr<AudioClip>, const engine::VoiceSettings& settings) override {
    fadeIns.push_back(settings.fadeInSeconds);
    return next_++;
  }
  void stopVoice(int voice) override { stopped.push_back(voice); }
  void fadeOutVoice(int voice, float seconds) override { faded.push_back({voice, seconds}); }
  std::vector<int> stopped;
  std::vector<std::pair<int, float>> faded;
  std::vector<float> fadeIns;

 private:
  int next_ = 0;
};

// Installs a StopRecordingOutput for the rest of the test.
StopRecordingOutput& installRecordingOutput() {
  auto output = std::make_unique<StopRecordingOutput>();
  // Taken before the move, because the unique_ptr is empty afterwards. The installed output owns
  // the object, and a test has to install it before its first play for the numbering to hold.
  StopRecordingOutput& out = *output;
  engine::AudioOutput::install(std::move(output));
  return out;
}

// A click on a button that changes the scene must not be cut by the unload, nor an engine loop
// cut hard; switching a source off still silences everything it plays at once.
TEST_F(AudioSourceTest, DestroyingASourceFadesItsMainClipOutAndLetsOneShotsRingOut) {
  StopRecordingOutput& out = installRecordingOutput();
  AudioSource& going = loopPlaying();  // voice 0
  going.playOneShot(clipOf(0.05));     // voice 1
  AudioSource& switched = source();
  switched.playOneShot(clipOf(0.05));  // voice 2

  engine::destroy(going.gameObject());
  runFrames(1);
  EXPECT_TRUE(out.stopped.empty());
  // Voice 1 is in neither list, which means that the one-shot was left to ring out.
  EXPECT_EQ(out.faded, (std::vector<std::pair<int, float>>{{0, AudioSource::kTeardownFadeSeconds}}));
  switched.gameObject().setActive(false);
  // No frame is run after the switch-off, so the stop has to happen inside setActive.
  EXPECT_EQ(out.stopped, std::vector<int>{2});
}

// A fade-out lets the source play again at once; its fade-in reaches the next start.
TEST_F(AudioSourceTest, AFadedOutSourceCountsAsStoppedAndStartsAgainWithItsFadeIn) {
  StopRecordingOutput& out = installRecordingOutput();
  AudioSource& music = loopPlaying();  // voice 0
  music.fadeOut(0.5f);
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(out.faded, (std::vector<std::pair<int, float>>{{0, 0.5f}}));
  music.setFadeIn(0.5f);
  music.play();  // voice 1
  EXPECT_TRUE(music.isPlaying());
  // One entry per start: the first play had no fade-in, the second takes the one set just before
  // it.
  EXPECT_EQ(out.fadeIns, (std::vector<float>{0.0f, 0.5f}));
  EXPECT_TRUE(out.stopped.empty()) << "the faded voice is left to its fade";
}

TEST_F(AudioSourceTest, LoopingNeverEndsAndGlobalChannelAndOwnVolumesReachItWhilePlaying) {
  AudioSource& s = source();
  s.setClip(clipOf(0.1));
  s.setLoop(true);
  s.setChannel(engine::AudioChannel::Music);
  s.play();
  // A cast to a reference throws if another output is installed, so this test needs the
  // NullAudioOutput to be the current one.
  auto& out = dynamic_cast<engine::NullAudioOutput&>(engine::AudioOutput::current());
  engine::AudioListener::setVolume(0.0f);
  // Fifty rounds of the 0.1 s clip, all at volume 0, which must not end the loop.
  runSeconds(5.0);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_FLOAT_EQ(out.lastVolume(), 0.0f);
  engine::AudioListener::setVolume(1.0f);
  engine::AudioListener::setChannelVolume(engine::AudioChannel::Music, 0.5f);
  engine::AudioListener::setChannelVolume(engine::AudioChannel::Effects, 0.0f);
  s.setVolume(0.4f);
  // Global 1.0 * music channel 0.5 * own 0.4 = 0.2. The effects channel is at 0, so using the
  // wrong channel would give 0.
  EXPECT_FLOAT_EQ(out.lastVolume(), 0.2f);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabled) {
  auto& go = engine::GameObject::create("Speaker");
  // Inactive before the source is added, so the clip can be set before the source is first
  // enabled. Play on awake is left at its default, which this test relies on.
  go.setActive(false);
  auto& s = go.addComponent<AudioSource>();
  s.setClip(clipOf(1.0));
  EXPECT_FALSE(s.isPlaying());
  go.setActive(true);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, WavAssetsLoadByNameAndBadFilesLogOnce) {
  testing_support::TempFolder folder;
  writeWav(folder.path() / "beep.wav", 4000);
  // The unnamed stream closes at the end of the statement, so the text is on disk before the load.
  std::ofstream(folder.path() / "junk.wav") << "not a wav";
  engine::Resources::setRoot(folder.path());
  AudioClip::registerReaders();
  auto beep = engine::Resources::load<AudioClip>("beep");
  ASSERT_TRUE(beep);
  EXPECT_EQ(beep->frequency(), 8000);
  // 4000 samples at 8000 a second.
  EXPECT_DOUBLE_EQ(beep->length(), 0.5);
  EXPECT_EQ(engine::Resources::load<AudioClip>("junk"), nullptr);
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(AudioSourceTest, ShippedSoundsAreRealClips) {
  AudioClip::registerReaders();
  const struct {
    const char* name;
    double shortest, longest;  // seconds
  } sounds[] = {{"click", 0.01, 0.2},         {"coin_tick", 0.01, 0.2},     {"success", 0.3, 2.0},
                {"failure", 0.3, 2.0},        {"checkpoint", 0.2, 1.0},     {"parking_complete", 0.3, 1.5},
                {"skid", 0.5, 2.0},           {"impact", 0.1, 1.0},         {"engine", 0.2, 1.5},
                {"star_pop", 0.1, 1.0},       {"music_menu", 60.0, 120.0},  {"music_driving", 60.0, 120.0}};
  for (const auto& sound : sounds) {
    SCOPED_TRACE(sound.name);
    auto clip = engine::Resources::load<AudioClip>(sound.name);
    ASSERT_TRUE(clip);
    // Both bounds are exclusive and rough: they catch an empty, cut or swapped file without fixing
    // the exact length.
    EXPECT_GT(clip->length(), sound.shortest);
    EXPECT_LT(clip->length(), sound.longest);
    EXPECT_EQ(clip->frequency(), 44100) << "the output's own rate: played as they are, without resampling";
  }
  EXPECT_EQ(log.errorCount(), 0);
}

}  // namespace
