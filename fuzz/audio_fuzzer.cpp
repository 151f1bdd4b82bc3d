// A sound file's bytes, decoded as WAV and as Ogg Vorbis (each turns away the other's).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (auto decode : {&engine::AudioClip::decodeWav, &engine::AudioClip::decodeOgg}) {
    std::string error;
    const auto clip = decode({data, size}, error);
    if (!clip && error.empty()) __builtin_trap();  // every refusal says why
  }
  return 0;
}
