/*
 * Plays the mixer's output through an SDL device. SDL calls fill() on its own audio thread while
 * the game starts and stops voices from outside, so both sides share mixer_ and the device lock is
 * what keeps them apart.
 */
#include "platform/desktop/SdlAudioOutput.h"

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
  wanted.samples = 1024;
  wanted.callback = &SdlAudioOutput::fill;
  wanted.userdata = output.get();
  // With no changes allowed and no obtained spec requested, SDL converts for the hardware itself,
  // so fill() can count on 16-bit stereo at kSampleRate.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (output->device_ == 0) {
    Log::error(std::string("no sound: no audio device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // SDL opens devices paused; the callback starts running from here, when the output is fully set
  // up.
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  // Closing stops the callback before mixer_, which it uses, is destroyed with the members.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::startVoice(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
  SDL_LockAudioDevice(device_);
  const int id = mixer_.start(std::move(clip), volume, loop);
  SDL_UnlockAudioDevice(device_);
  return id;
}

void SdlAudioOutput::stopVoice(int voice) {
  SDL_LockAudioDevice(device_);
  mixer_.stop(voice);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudioOutput::fill(void* self, std::uint8_t* stream, int bytes) {
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  // The mixer counts stereo frames of 4 bytes: a 4096-byte buffer holds 1024 of them.
  static_cast<SdlAudioOutput*>(self)->mixer_.mix(out, static_cast<std::size_t>(bytes) / (2 * sizeof(std::int16_t)));
}

}  // namespace engine
