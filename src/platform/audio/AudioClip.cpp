/*
 * Turns WAV and Ogg files into clips of 16-bit samples. registerReaders hooks both formats into
 * Resources; Ogg also gets a sliced reader, which loadOgg itself runs to the end, so both routes
 * decode alike. Decoders report failure as a null clip plus an error text, and the file loaders
 * pass that text to fail, which logs it and returns null.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <string>

#include "platform/core/AssetFile.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/audio/OggDecoding.h"

namespace engine {
namespace {

std::uint32_t readU32(const unsigned char* p) {
  // The top byte is widened to unsigned first, because 128 or more shifted left by 24 doesn't fit
  // an int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t readU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr int kMaxChannels = 2;
constexpr int kMinRate = 8000, kMaxRate = 192000;  // Hz

std::shared_ptr<AudioClip> fail(const std::filesystem::path& file, const std::string& why) {
  Log::error("Audio file '" + file.string() + "' " + why + "; it stays silent");
  return nullptr;
}

// Returns the slices of the Ogg file `file`; a file that can't be read fails at the first.
Resources::Slices oggSlices(const std::filesystem::path& file) {
  std::string error;
  std::optional<std::vector<std::uint8_t>> bytes = AssetFile::read(file, AudioClip::kMaxFileBytes, error);
  // Held by shared_ptr so that copies of the returned function continue one decoding.
  auto decoding = std::make_shared<OggDecoding>(bytes ? std::move(*bytes) : std::vector<std::uint8_t>{});
  return [file, decoding, error]() mutable -> std::optional<std::shared_ptr<Asset>> {
    // An empty optional means more slices are needed; a null clip inside a filled one means
    // loading ended in failure.
    if (error.empty() && decoding->step()) return std::nullopt;
    std::shared_ptr<AudioClip> clip = error.empty() ? decoding->take(error) : nullptr;
    return clip ? clip : fail(file, error);
  };
}

}  // namespace

// The text continues fail's sentence after the file name; an empty string means the format is
// accepted.
std::string AudioClip::formatError(int channels, int rate) {
  if (channels < 1 || channels > kMaxChannels) return "has " + std::to_string(channels) + " channels, not 1 or 2";
  if (rate < kMinRate || rate > kMaxRate) return "has a sample rate of " + std::to_string(rate) + " Hz";
  return {};
}

AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int frequency)
    : samples_(std::move(samples)), channels_(channels < 1 ? 1 : channels),
      frequency_(frequency < 1 ? 1 : frequency) {}

void AudioClip::registerReaders() {
  Resources::registerExtension(".wav", [](const std::filesystem::path& file) {
    return std::static_pointer_cast<Asset>(loadWav(file));
  });
  Resources::registerExtension(
      ".ogg", [](const std::filesystem::path& file) { return std::static_pointer_cast<Asset>(loadOgg(file)); },
      oggSlices);
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::filesystem::path& file) { return load(file, &decodeWav); }

std::shared_ptr<AudioClip> AudioClip::loadOgg(const std::filesystem::path& file) {
  const Resources::Slices slices = oggSlices(file);
  while (true) {
    if (std::optional<std::shared_ptr<Asset>> clip = slices()) return std::static_pointer_cast<AudioClip>(*clip);
  }
}

std::shared_ptr<AudioClip> AudioClip::load(const std::filesystem::path& file, Decoder decode) {
  std::string error;
  const auto bytes = AssetFile::read(file, kMaxFileBytes, error);
  if (!bytes) return fail(file, error);
  auto clip = decode(*bytes, error);
  return clip ? clip : fail(file, error);
}

std::shared_ptr<AudioClip> AudioClip::decodeOgg(std::span<const std::uint8_t> bytes, std::string& error) {
  OggDecoding decoding(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  while (decoding.step()) {
  }
  return decoding.take(error);
}

std::shared_ptr<AudioClip> AudioClip::decodeWav(std::span<const std::uint8_t> bytes, std::string& error) {
  // The size test comes first so that both tag comparisons stay inside the buffer.
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0 || bytes.size() > kMaxFileBytes) {
    error = bytes.empty() ? "is empty" : "is not a RIFF/WAVE file";
    return nullptr;
  }
  int format = 0, channels = 0, rate = 0, bits = 0;
  const std::uint8_t* data = nullptr;
  std::size_t dataSize = 0;
  // Chunks start after the 12-byte header; fewer than 8 trailing bytes can't hold a chunk header
  // and are ignored.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = readU32(&bytes[at + 4]);
    const std::uint8_t* body = &bytes[at + 8];
    std::size_t available = bytes.size() - (at + 8);
    // Checking here keeps the later reads of the chunk's body in bounds.
    if (size > available) {
      error = "is cut short (a chunk of " + std::to_string(size) + " bytes has " + std::to_string(available) + ")";
      return nullptr;
    }
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
      format = readU16(body);
      channels = readU16(body + 2);
      // A rate beyond the int range turns negative here, and formatError then refuses it.
      rate = static_cast<int>(readU32(body + 4));
      bits = readU16(body + 14);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      // When there are several data chunks, the last one is used.
      data = body;
      dataSize = size;
    }
    // Chunks are padded to an even length: a body of 5 bytes advances by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1u);
  }
  if (!data) {
    error = "has no fmt or data chunk";
    return nullptr;
  }
  // Without a usable fmt chunk, channels is still 0 and the file is refused here.
  if (error = formatError(channels, rate); !error.empty()) return nullptr;
  std::vector<std::int16_t> samples;
  if (format == 1 && bits == 16) {
    // The division drops an odd last byte, so each read has both its bytes.
    samples.resize(dataSize / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(readU16(data + 2 * i));
    }
  } else if (format == 1 && bits == 8) {
    samples.resize(dataSize);
    for (std::size_t i = 0; i < dataSize; ++i) {
      // 8-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
      // becomes 32512.
      samples[i] = static_cast<std::int16_t>((data[i] - 128) << 8);
    }
  } else if (format == 3 && bits == 32) {
    samples.resize(dataSize / 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      std::uint32_t raw = readU32(data + 4 * i);
      float f;
      // Copies the bit pattern; a cast would convert the integer's value instead.
      std::memcpy(&f, &raw, 4);
      // NaN fails both comparisons and would reach the cast, whose result is then undefined.
      f = std::isnan(f) ? 0.0f : (f < -1.0f ? -1.0f : (f > 1.0f ? 1.0f : f));
      // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767, and 0.5 is
      // cut to 16383.
      samples[i] = static_cast<std::int16_t>(f * 32767.0f);
    }
  } else {
    error = "has an unsupported encoding (format " + std::to_string(format) + ", " + std::to_string(bits) + " bits)";
    return nullptr;
  }
  // Also reached when the data chunk is shorter than one sample.
  if (samples.empty()) {
    error = "holds no sound";
    return nullptr;
  }
  return std::make_shared<AudioClip>(std::move(samples), channels, rate);
}

}  // namespace engine
