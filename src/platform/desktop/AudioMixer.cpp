/*
 * Voices started here sit in one list that each mix pass walks, adding every voice into a float
 * buffer before a single conversion to 16 bits. Each voice carries its own fractional read
 * position between passes, so a clip continues across buffers where it left off.
 */
#include "platform/desktop/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace engine {

int AudioMixer::start(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
  const int id = ++nextId_;
  // A null or empty clip still uses up an id but adds no voice, so mix() never takes fmod by a
  // zero length.
  if (clip && clip->frameCount() > 0) voices_.push_back({id, std::move(clip), volume, loop});
  return id;
}

void AudioMixer::stop(int voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

AudioMixer::StereoSample AudioMixer::sampleAt(const Voice& voice) {
  const AudioClip& clip = *voice.clip;
  const std::size_t frames = clip.frameCount();
  const int channels = clip.channels();
  const std::size_t i = static_cast<std::size_t>(voice.position);
  // The last frame blends into frame 0 when looping, otherwise into itself, which avoids reading
  // past the end.
  const std::size_t next = i + 1 < frames ? i + 1 : (voice.loop ? 0 : i);
  const float t = static_cast<float>(voice.position - static_cast<double>(i));
  const auto& s = clip.samples();
  auto channelAt = [&](int channel) {
    const int c = std::min(channel, channels - 1);  // mono feeds both sides
    const float a = s[i * channels + c];
    const float b = s[next * channels + c];
    return a + (b - a) * t;
  };
  return {channelAt(0), channelAt(1)};
}

void AudioMixer::mix(std::int16_t* out, std::size_t frames) {
  sum_.assign(frames * 2, 0.0f);
  for (Voice& v : voices_) {
    // A 22050 Hz clip at 44100 Hz output steps 0.5, so position 10.5 averages frames 10 and 11.
    const double step = static_cast<double>(v.clip->frequency()) / sampleRate_;
    const double length = static_cast<double>(v.clip->frameCount());
    for (std::size_t f = 0; f < frames; ++f) {
      if (v.position >= length) {
        if (!v.loop) break;
        // Keeping the fraction past the end, rather than resetting to 0, holds the loop in time.
        v.position = std::fmod(v.position, length);
      }
      const StereoSample sample = sampleAt(v);
      sum_[2 * f] += sample.left * v.volume;
      sum_[2 * f + 1] += sample.right * v.volume;
      v.position += step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return !v.loop && v.position >= static_cast<double>(v.clip->frameCount());
  });
  for (std::size_t i = 0; i < frames * 2; ++i) {
    out[i] = static_cast<std::int16_t>(std::clamp(std::lround(sum_[i]), -32768L, 32767L));
  }
}

}  // namespace engine
