#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;

/// Mixes playing clips into interleaved 16-bit stereo at one output rate, resampling each clip
/// linearly from its own rate. Not thread-safe: the audio device locks around it.
class AudioMixer {
 public:
  /// Makes a silent mixer for `sampleRate` Hz output.
  explicit AudioMixer(int sampleRate) : sampleRate_(sampleRate) {}

  /// Starts `clip` at `volume` (0 to 1, more amplifies); a looping voice wraps at its end.
  /// Returns the voice id.
  int start(std::shared_ptr<AudioClip> clip, float volume, bool loop);
  /// Stops a voice; unknown ids are ignored.
  void stop(int voice);
  /// Fills `frames` stereo frames of `out` with the sum of the voices, clipped to 16 bits, and
  /// drops the voices that reached their end.
  void mix(std::int16_t* out, std::size_t frames);
  /// Returns how many voices are playing.
  std::size_t voiceCount() const { return voices_.size(); }

 private:
  struct Voice {
    int id;
    std::shared_ptr<AudioClip> clip;
    float volume;
    bool loop;
    double position = 0.0;  // in source frames
  };
  struct StereoSample {
    float left;
    float right;
  };
  // Returns the voice's left and right samples at its position, interpolated.
  static StereoSample sampleAt(const Voice& voice);

  int sampleRate_;
  int nextId_ = 0;
  std::vector<Voice> voices_;
  std::vector<float> sum_;
};

}  // namespace engine
