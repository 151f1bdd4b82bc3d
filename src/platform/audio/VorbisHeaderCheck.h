#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// Checks an Ogg Vorbis file's comment header before the decoder reads it: the decoder trusts
/// its counts, and a damaged count makes it ask for an impossible block and then, cleaning up,
/// walk a list it never got (a crash). The sound's own packets are the decoder's to check.
class VorbisHeaderCheck {
 public:
  /// Returns whether the first stream's comment header is whole and its lengths and count fit
  /// inside it; false with `error` saying why.
  static bool commentsFit(std::span<const std::uint8_t> file, std::string& error);
};

}  // namespace engine
