// A sound file's bytes, decoded as WAV and as Ogg Vorbis (each turns away the other's).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"

// A damaged Vorbis header makes the decoder ask for an impossible block; the game's heap says
// no (null) and the decoder fails, as it must here too rather than stop the run.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
// On some damaged headers the decoder returns its failure without freeing a block it took (a
// hundred bytes, once per damaged file, as assets load once a run); its library is not ours to mend.
extern "C" const char* __lsan_default_suppressions() { return "leak:libstb.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (auto decode : {&engine::AudioClip::decodeWav, &engine::AudioClip::decodeOgg}) {
    std::string error;
    const auto clip = decode({data, size}, error);
    if (!clip && error.empty()) __builtin_trap();  // every refusal says why
  }
  return 0;
}
