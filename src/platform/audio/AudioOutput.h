#pragma once

#include <memory>

namespace engine {

class AudioClip;

/// Where started sounds go: the null output (headless, tests) or the SDL device (desktop).
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Starts a voice; `volume` already includes the source's and the global volume. Returns an id.
  virtual int startVoice(std::shared_ptr<AudioClip> clip, float volume, bool loop) = 0;
  /// Stops a voice; unknown ids are ignored.
  virtual void stopVoice(int voice) = 0;

  /// Returns the output in use (a null output unless another was installed this run).
  static AudioOutput& current();
  /// Installs the output for this run.
  static void install(std::unique_ptr<AudioOutput> output);
};

/// Plays nothing; counts what it was asked to play so tests can check it.
class NullAudioOutput : public AudioOutput {
 public:
  int startVoice(std::shared_ptr<AudioClip> clip, float volume, bool loop) override;
  void stopVoice(int voice) override;
  /// Returns how many voices were started.
  int startedCount() const { return started_; }
  /// Returns the volume of the last voice started.
  float lastVolume() const { return lastVolume_; }

 private:
  int started_ = 0;
  float lastVolume_ = 0.0f;
};

}  // namespace engine
