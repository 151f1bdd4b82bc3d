/*
 * Connects the game's voice calls to a mixer that SDL's audio thread pulls samples from. open()
 * starts the device, and from then on fill() runs on the audio thread while the game thread
 * changes the same mixer_. Every change after that goes through locked(), which keeps the two
 * apart.
 */
#include "platform/sdl_gl/SdlAudioOutput.h"

#include <string>

#include <SDL.h>

#include "platform/core/Log.h"

namespace engine {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::error(std::string("no sound: SDL audio could not start: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  // 1024 frames at 44.1 kHz are about 23 ms of sound per callback.
  wanted.samples = 1024;
  wanted.callback = &SdlAudioOutput::fill;
  wanted.userdata = output.get();
  // The device's own rate is taken: the mixer's resampler is cleaner than a second one after it.
  SDL_AudioSpec obtained{};
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (output->device_ == 0) {
    Log::error(std::string("no sound: no audio device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The mixer must be rebuilt for the obtained rate before the unpause below, since fill() may run
  // at any moment after it and no lock is taken here.
  output->mixer_ = AudioMixer(obtained.freq);  // the device is still paused
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing ends the callbacks, and it happens before mixer_ is destroyed because members go after
  // the destructor's body.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The return type is deduced, so this definition has to stay above the methods that call it.
template <class Change>
auto SdlAudioOutput::locked(Change change) {
  SDL_LockAudioDevice(device_);
  // A destructor does the unlocking, so the device is released after the result is made and also
  // when `change` throws.
  struct Unlock {
    std::uint32_t device;
    ~Unlock() { SDL_UnlockAudioDevice(device); }
  } unlock{device_};
  return change(mixer_);
}

int SdlAudioOutput::startVoice(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings) {
  return locked([&](AudioMixer& mixer) { return mixer.start(std::move(clip), settings); });
}

void SdlAudioOutput::stopVoice(int voice) {
  locked([&](AudioMixer& mixer) { mixer.stop(voice); });
}

void SdlAudioOutput::fadeOutVoice(int voice, float seconds) {
  locked([&](AudioMixer& mixer) { mixer.fadeOut(voice, seconds); });
}

void SdlAudioOutput::setVoiceVolume(int voice, float volume) {
  locked([&](AudioMixer& mixer) { mixer.setVolume(voice, volume); });
}

void SdlAudioOutput::setVoicePitch(int voice, float pitch) {
  locked([&](AudioMixer& mixer) { mixer.setPitch(voice, pitch); });
}

void SdlAudioOutput::setMasterVolume(float volume) {
  // The base class is told as well as the mixer; only the mixer is shared with the audio thread,
  // so only its call is locked.
  AudioOutput::setMasterVolume(volume);
  locked([&](AudioMixer& mixer) { mixer.setMasterVolume(volume); });
}

void SdlAudioOutput::setChannelVolume(AudioChannel channel, float volume) {
  AudioOutput::setChannelVolume(channel, volume);
  locked([&](AudioMixer& mixer) { mixer.setChannelVolume(channel, volume); });
}

void SdlAudioOutput::fill(void* self, std::uint8_t* stream, int bytes) {
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  // SDL gives a size in bytes and the mixer wants stereo frames of 4 bytes: 4096 bytes are 1024
  // frames. SDL already holds the device lock during the callback.
  static_cast<SdlAudioOutput*>(self)->mixer_.mix(out, static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t)));
}

}  // namespace engine
