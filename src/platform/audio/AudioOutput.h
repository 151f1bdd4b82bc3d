#pragma once

#include <array>
#include <memory>

namespace engine {

class AudioClip;

/// The two mixes a player sets apart: background music and everything else.
enum class AudioChannel { Effects, Music };
inline constexpr int kAudioChannelCount = 2;

/// How a voice starts: its own volume (0 to 1, more amplifies), looping, playback rate (1 the
/// clip's own speed, 2 an octave up), channel and the seconds it takes to rise from silence to
/// its volume (0: it starts at full). The global and channel volumes are the output's and apply
/// to every voice while it plays.
struct VoiceSettings {
  float volume = 1.0f;
  bool loop = false;
  float pitch = 1.0f;
  AudioChannel channel = AudioChannel::Effects;
  float fadeInSeconds = 0.0f;
};

/// Where started sounds go: the null output (headless, tests) or the SDL device (desktop).
/// Volume and pitch changes reach a playing voice by the next mixed buffer.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  /// Starts a voice; returns its id.
  virtual int startVoice(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings) = 0;
  /// Stops a voice; unknown ids are ignored.
  virtual void stopVoice(int voice) = 0;
  /// Fades a voice to silence over `seconds`, then stops it; unknown ids are ignored. An output
  /// that can't fade stops it at once.
  virtual void fadeOutVoice(int voice, float /*seconds*/) { stopVoice(voice); }
  /// Changes a playing voice's own volume; unknown ids are ignored.
  virtual void setVoiceVolume(int /*voice*/, float /*volume*/) {}
  /// Changes a playing voice's playback rate (clamped to 0.1 .. 4); unknown ids are ignored.
  virtual void setVoicePitch(int /*voice*/, float /*pitch*/) {}
  /// Sets the volume every voice is multiplied by (the listener's; 0 silences all).
  virtual void setMasterVolume(float volume) { master_ = volume; }
  /// Sets the volume of every voice of `channel`.
  virtual void setChannelVolume(AudioChannel channel, float volume) {
    channels_[static_cast<int>(channel)] = volume;
  }
  /// Returns what the master volume was last set to.
  float masterVolume() const { return master_; }
  /// Returns what a channel's volume was last set to.
  float channelVolume(AudioChannel channel) const { return channels_[static_cast<int>(channel)]; }

  /// Returns the output in use (a null output unless another was installed this run).
  static AudioOutput& current();
  /// Installs the output for this run, giving it the listener's and channels' volumes so far.
  static void install(std::unique_ptr<AudioOutput> output);

 private:
  float master_ = 1.0f;
  std::array<float, kAudioChannelCount> channels_{1.0f, 1.0f};
};

/// Plays nothing; remembers what it was asked to play so tests can check it.
class NullAudioOutput : public AudioOutput {
 public:
  int startVoice(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings) override;
  void stopVoice(int voice) override;
  void fadeOutVoice(int voice, float seconds) override;
  void setVoiceVolume(int voice, float volume) override;
  /// Returns how many voices were started.
  int startedCount() const { return started_; }
  /// Returns how many voices were asked to fade out.
  int fadedOutCount() const { return fadedOut_; }
  /// Returns how loud the last voice started would sound now: its own volume times its
  /// channel's and the master volume.
  float lastVolume() const;

 private:
  int started_ = 0;
  int fadedOut_ = 0;
  VoiceSettings last_;
};

}  // namespace engine
