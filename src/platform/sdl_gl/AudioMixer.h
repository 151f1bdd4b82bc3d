#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/sdl_gl/SincResampler.h"

namespace engine {

class AudioClip;

/// Mixes playing clips into interleaved 16-bit stereo at one output rate, resampling each clip
/// from its own rate times the voice's pitch through a band-limited filter (SincResampler). A
/// voice sounds at its own volume times its channel's and the master volume; a change to any of
/// them glides to the new gain over the first few milliseconds of the next buffer (no click), so
/// it is heard within one buffer. Voices can fade in as they start and fade out to their end.
/// Not thread-safe: the audio device locks around it.
class AudioMixer {
 public:
  /// Frames over which a gain change glides (about 6 ms at 44.1 kHz).
  static constexpr std::size_t kGainGlideFrames = 256;

  /// Makes a silent mixer for `sampleRate` Hz output.
  explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

  /// Starts `clip`; a looping voice wraps at its end. Returns the voice id.
  int start(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings);
  /// Stops a voice at once; unknown ids are ignored.
  void stop(int voice);
  /// Fades a voice to silence over `seconds` from the next mixed frame, then drops it; unknown
  /// ids are ignored, and 0 seconds stops it at once.
  void fadeOut(int voice, float seconds);
  /// Changes a voice's own volume; unknown ids are ignored.
  void setVolume(int voice, float volume);
  /// Changes a voice's playback rate, clamped to [0.1, 4]; unknown ids are ignored.
  void setPitch(int voice, float pitch);
  /// Sets the gain of every voice.
  void setMasterVolume(float volume) { master_ = volume; }
  /// Sets the gain of one channel's voices.
  void setChannelVolume(AudioChannel channel, float volume) { channels_[static_cast<int>(channel)] = volume; }
  /// Sample value the output never goes beyond (-1 dBFS): louder sums are turned down by a
  /// limiter that lets go over kLimiterReleaseSeconds.
  static constexpr float kLimiterCeiling = 29205.0f;
  static constexpr float kLimiterReleaseSeconds = 0.08f;

  /// Fills `frames` stereo frames of `out` with the sum of the voices, limited to
  /// kLimiterCeiling, and drops the voices that reached their end.
  void mix(std::int16_t* out, std::size_t frames);
  /// Returns how many voices are playing.
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    int id;
    std::shared_ptr<AudioClip> clip;
    VoiceSettings settings;
    float gain = 0.0f;       // gain reached at the end of the last buffer
    double position = 0.0;   // in source frames
    float fade = 1.0f;       // fade-in or fade-out share of the gain, 0 to 1
    float fadeStep = 0.0f;   // change of `fade` per output frame
    bool ended = false;      // faded out
  };
  // Returns the voice's left and right samples at its position.
  static StereoFrame frameAt(const Voice& voice, double step);
  float fadeStep(float seconds) const;
  float targetGain(const Voice& voice) const;
  void limit(std::size_t frames);
  Voice* find(int id);

  int sampleRate_;
  int nextId_ = 0;
  float master_ = 1.0f;
  std::array<float, kAudioChannelCount> channels_{1.0f, 1.0f};
  std::vector<Voice> voices_;
  std::vector<float> sum_;
  float limiterGain_ = 1.0f;
};

}  // namespace engine
