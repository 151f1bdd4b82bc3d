/*
 * Turns WAV and Ogg Vorbis files into clips of interleaved 16-bit samples. registerReaders ties
 * each file extension to its loader, and both loaders report a problem through fail, whose null
 * result they hand back. The WAV path walks the chunks first and converts afterwards; the Ogg path
 * leaves the decoding to stb_vorbis.
 */
#include "platform/audio/AudioClip.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// Assembles little-endian bytes whatever the host's byte order: 44 AC 00 00 (hex) gives 44100. The
// top byte is cast first because shifting it as an int could reach the sign bit.
std::uint32_t readU32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t readU16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::shared_ptr<AudioClip> fail(const std::filesystem::path& file, const std::string& why) {
  Log::error("Audio file '" + file.string() + "' can't be read: " + why);
  return nullptr;
}


}  // namespace

// Raising both values to at least 1 keeps frameCount and length from dividing by zero.
AudioClip::AudioClip(std::vector<std::int16_t> samples, int channels, int frequency)
    : samples_(std::move(samples)), channels_(channels < 1 ? 1 : channels),
      frequency_(frequency < 1 ? 1 : frequency) {}

void AudioClip::registerReaders() {
  Resources::registerExtension(".wav", [](const std::filesystem::path& file) {
    return std::static_pointer_cast<Asset>(loadWav(file));
  });
  Resources::registerExtension(".ogg", [](const std::filesystem::path& file) {
    return std::static_pointer_cast<Asset>(loadOgg(file));
  });
}

std::shared_ptr<AudioClip> AudioClip::loadOgg(const std::filesystem::path& file) {
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_filename(file.c_str(), &channels, &rate, &decoded);
  if (frames < 0 || !decoded || channels < 1) {
    // stb_vorbis allocates this buffer with malloc, so both paths release it with free, which
    // accepts null.
    std::free(decoded);
    return fail(file, "not an Ogg Vorbis file");
  }
  // A frame holds one sample per channel, so 1000 stereo frames copy 2000 values.
  std::vector<std::int16_t> samples(decoded, decoded + static_cast<std::size_t>(frames) * channels);
  std::free(decoded);
  return std::make_shared<AudioClip>(std::move(samples), channels, rate);
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail(file, "not found");
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return fail(file, "not a RIFF/WAVE file");
  }
  int format = 0, channels = 0, rate = 0, bits = 0;
  const unsigned char* data = nullptr;
  std::size_t dataSize = 0;
  // Chunks may come in any order, as the data is only noted here and converted once the format is
  // known; unrecognised ones are stepped over.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    std::uint32_t size = readU32(&bytes[at + 4]);
    const unsigned char* body = &bytes[at + 8];
    std::size_t available = bytes.size() - (at + 8);
    if (size > available) size = static_cast<std::uint32_t>(available);  // tolerate a short tail
    if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
      format = readU16(body);
      channels = readU16(body + 2);
      rate = static_cast<int>(readU32(body + 4));
      bits = readU16(body + 14);
    } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
      data = body;
      dataSize = size;
    }
    // Chunk bodies are padded to an even length: a 5-byte body advances 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1u);
  }
  if (!data || channels < 1 || rate < 1) return fail(file, "no fmt or data chunk");
  std::vector<std::int16_t> samples;
  if (format == 1 && bits == 16) {
    samples.resize(dataSize / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<std::int16_t>(readU16(data + 2 * i));
    }
  } else if (format == 1 && bits == 8) {
    samples.resize(dataSize);
    for (std::size_t i = 0; i < dataSize; ++i) {
      // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      samples[i] = static_cast<std::int16_t>((data[i] - 128) << 8);
    }
  } else if (format == 3 && bits == 32) {
    samples.resize(dataSize / 4);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      std::uint32_t raw = readU32(data + 4 * i);
      float f;
      std::memcpy(&f, &raw, 4);
      // Clamping first keeps the product within 16 bits: 1.5 becomes 1.0 and is stored as 32767.
      f = f < -1.0f ? -1.0f : (f > 1.0f ? 1.0f : f);
      samples[i] = static_cast<std::int16_t>(f * 32767.0f);
    }
  } else {
    return fail(file, "unsupported encoding (format " + std::to_string(format) + ", " +
                          std::to_string(bits) + " bits)");
  }
  return std::make_shared<AudioClip>(std::move(samples), channels, rate);
}

}  // namespace engine
