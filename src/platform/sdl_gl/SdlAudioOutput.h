#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioOutput.h"
#include "platform/sdl_gl/AudioMixer.h"

namespace engine {

/// Plays the game's sounds on the default SDL audio device: 16-bit stereo at the device's rate
/// (44.1 kHz asked for), mixed on SDL's audio thread.
class SdlAudioOutput : public AudioOutput {
 public:
  /// Opens the default device; returns null after one error line when there is none.
  static std::unique_ptr<SdlAudioOutput> open();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int startVoice(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings) override;
  void stopVoice(int voice) override;
  void fadeOutVoice(int voice, float seconds) override;
  void setVoiceVolume(int voice, float volume) override;
  void setVoicePitch(int voice, float pitch) override;
  void setMasterVolume(float volume) override;
  void setChannelVolume(AudioChannel channel, float volume) override;

 private:
  static constexpr int kSampleRate = 44100;  // asked for; the device may give another
  SdlAudioOutput() : mixer_(kSampleRate) {}
  static void fill(void* self, std::uint8_t* stream, int bytes);
  // Runs `change` on the mixer while the audio thread is held off.
  template <class Change>
  auto locked(Change change);

  std::uint32_t device_ = 0;  // SDL_AudioDeviceID
  AudioMixer mixer_;
};

}  // namespace engine
