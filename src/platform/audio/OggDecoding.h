#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace engine {

class AudioClip;

/// Decodes one Ogg Vorbis file a slice at a time (about three seconds of sound a step), so a
/// wait can spread a long music file over several frames. At most ten minutes are decoded.
class OggDecoding {
 public:
  /// Sample frames decoded by one step().
  static constexpr std::size_t kSliceFrames = 1u << 17;

  /// Opens the file's bytes; a file that can't be decoded is finished at once (take() says why).
  explicit OggDecoding(std::vector<std::uint8_t> bytes);
  ~OggDecoding();
  OggDecoding(const OggDecoding&) = delete;
  OggDecoding& operator=(const OggDecoding&) = delete;

  /// Decodes the next slice; returns false once the sound is finished (or failed).
  bool step();
  /// Returns the decoded clip once step() returned false; null with `error` saying why (never
  /// empty) when the file is damaged, not Vorbis, of an unsupported format, too long or silent.
  std::shared_ptr<AudioClip> take(std::string& error);

 private:
  // Ends the decoding with `why` as its error.
  void fail(std::string why);

  std::vector<std::uint8_t> bytes_;  // the decoder reads them in place
  stb_vorbis* decoder_ = nullptr;
  int channels_ = 0;
  int rate_ = 0;
  std::size_t maxSamples_ = 0;
  std::vector<std::int16_t> samples_;
  std::string error_;
  bool finished_ = false;
};

}  // namespace engine
