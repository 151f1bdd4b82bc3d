#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Asset.h"

namespace engine {

/// A sound loaded from a PCM WAV file (8, 16 or 32-bit float) or an Ogg Vorbis file (decoded
/// whole on load, or a slice a step through Resources::loadSlice), kept as 16-bit samples.
class AudioClip : public Asset {
 public:
  AudioClip(std::vector<std::int16_t> samples, int channels, int frequency);

  /// Largest sound file read, in bytes.
  static constexpr std::size_t kMaxFileBytes = 32u << 20;

  /// Reads a WAV file; logs one error line naming the file and the reason and returns null (the
  /// sound stays silent) when it is missing, a folder, unreadable, damaged or not a PCM WAV.
  static std::shared_ptr<AudioClip> loadWav(const std::filesystem::path& file);
  /// Reads an Ogg Vorbis file; logs and returns null like loadWav when it can't be decoded.
  static std::shared_ptr<AudioClip> loadOgg(const std::filesystem::path& file);
  /// Decodes WAV bytes; null with `error` saying why (never empty). Mono or stereo, 8 to 192 kHz.
  static std::shared_ptr<AudioClip> decodeWav(std::span<const std::uint8_t> bytes, std::string& error);
  /// Decodes Ogg Vorbis bytes, at most ten minutes of them; null with `error` like decodeWav.
  static std::shared_ptr<AudioClip> decodeOgg(std::span<const std::uint8_t> bytes, std::string& error);

  /// Returns why a sound of `channels` at `rate` Hz is refused, or nothing: mono or stereo, 8 to
  /// 192 kHz.
  static std::string formatError(int channels, int rate);

  /// Lets Resources::load find ".wav" and ".ogg" files by name; safe to call more than once.
  static void registerReaders();

  /// Returns the interleaved samples.
  const std::vector<std::int16_t>& samples() const { return samples_; }
  int channels() const { return channels_; }
  /// Returns the sample rate in Hz.
  int frequency() const { return frequency_; }
  /// Returns the number of sample frames (samples per channel).
  std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
  /// Returns the duration in seconds.
  double length() const { return static_cast<double>(frameCount()) / frequency_; }

 private:
  using Decoder = std::shared_ptr<AudioClip> (*)(std::span<const std::uint8_t>, std::string&);
  // Reads `file` and decodes it with `decode`; one error line and null when either fails.
  static std::shared_ptr<AudioClip> load(const std::filesystem::path& file, Decoder decode);

  std::vector<std::int16_t> samples_;
  int channels_;
  int frequency_;
};

}  // namespace engine
