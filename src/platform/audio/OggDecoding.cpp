#include "platform/audio/OggDecoding.h"

#include <cstring>
#include <span>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VorbisHeaderCheck.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// Longest sound decoded: music loops and effects are well under a minute.
constexpr std::size_t kMaxSeconds = 600;

}  // namespace

OggDecoding::OggDecoding(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
  if (bytes_.size() < 4 || std::memcmp(bytes_.data(), "OggS", 4) != 0 || bytes_.size() > AudioClip::kMaxFileBytes) {
    fail(bytes_.empty() ? "is empty" : "is not an Ogg Vorbis file");
    return;
  }
  if (std::string why; !VorbisHeaderCheck::commentsFit(bytes_, why)) {
    fail(std::move(why));
    return;
  }
  // No arena for the decoder: it sizes blocks from the header in int, and a damaged header's
  // negative size would point before an arena, where the heap refuses it and the decoder fails.
  int code = 0;
  decoder_ = stb_vorbis_open_memory(bytes_.data(), static_cast<int>(bytes_.size()), &code, nullptr);
  if (!decoder_) {
    fail(code == VORBIS_outofmem ? "asks for more memory than there is (a damaged header)"
                                 : "is damaged or not Vorbis (decoder error " + std::to_string(code) + ")");
    return;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(decoder_);
  channels_ = info.channels;
  rate_ = static_cast<int>(info.sample_rate);
  if (std::string why = AudioClip::formatError(channels_, rate_); !why.empty()) {
    fail(std::move(why));
    return;
  }
  maxSamples_ = kMaxSeconds * static_cast<std::size_t>(rate_) * static_cast<std::size_t>(channels_);
}

OggDecoding::~OggDecoding() {
  if (decoder_) stb_vorbis_close(decoder_);
}

void OggDecoding::fail(std::string why) {
  error_ = std::move(why);
  finished_ = true;
}

bool OggDecoding::step() {
  // Decoded a page at a time up to the length limit, whatever the stream claims its length is.
  short chunk[4096];
  for (std::size_t frames = 0; !finished_ && frames < kSliceFrames;) {
    const int got = stb_vorbis_get_samples_short_interleaved(decoder_, channels_, chunk, 4096);
    if (got <= 0) {
      finished_ = true;
      break;
    }
    frames += static_cast<std::size_t>(got);
    samples_.insert(samples_.end(), chunk, chunk + static_cast<std::size_t>(got) * channels_);
    if (samples_.size() > maxSamples_) fail("is longer than " + std::to_string(kMaxSeconds) + " s");
  }
  return !finished_;
}

std::shared_ptr<AudioClip> OggDecoding::take(std::string& error) {
  if (error_.empty() && samples_.empty()) error_ = "holds no sound";
  if (!error_.empty()) {
    error = error_;
    return nullptr;
  }
  samples_.shrink_to_fit();  // the clip is kept for the run; growth left up to twice its size
  return std::make_shared<AudioClip>(std::move(samples_), channels_, rate_);
}

}  // namespace engine
