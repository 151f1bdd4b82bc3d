/*
 * Keeps a list of voices and sums them into a float buffer, which is limited and then rounded to
 * 16 bits. The control calls only change a voice's settings or fade, or remove it; mix turns those
 * into sound, moving each voice's position, gain and fade on. Voice state and the limiter's gain
 * carry over between buffers, so consecutive mix calls join without a step.
 */
#include "platform/sdl_gl/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace engine {

int AudioMixer::start(std::shared_ptr<AudioClip> clip, const VoiceSettings& settings) {
  // An id is used up even for a null or empty clip. No voice has it then, so later calls with it
  // do nothing.
  const int id = ++nextId_;
  if (clip && clip->frameCount() > 0) {
    Voice voice{id, std::move(clip), settings};
    voice.settings.pitch = std::clamp(settings.pitch, 0.1f, 4.0f);
    voice.gain = targetGain(voice);  // a clip's own attack starts it, no glide
    if (settings.fadeInSeconds > 0.0f) {
      // mix adds the step before it tests for 0, so a fade-in starting here isn't taken for a
      // finished fade-out.
      voice.fade = 0.0f;
      voice.fadeStep = fadeStep(settings.fadeInSeconds);
    }
    voices_.push_back(std::move(voice));
  }
  return id;
}

void AudioMixer::stop(int voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::fadeOut(int voice, float seconds) {
  if (seconds <= 0.0f) {
    stop(voice);
  } else if (Voice* v = find(voice)) {
    // The fade runs down from its present value: a voice only half faded in (0.5) is silent after
    // half of `seconds`.
    v->fadeStep = -fadeStep(seconds);
  }
}

float AudioMixer::fadeStep(float seconds) const { return 1.0f / (seconds * static_cast<float>(sampleRate_)); }

AudioMixer::Voice* AudioMixer::find(int id) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
  return it == voices_.end() ? nullptr : &*it;
}

void AudioMixer::setVolume(int voice, float volume) {
  if (Voice* v = find(voice)) v->settings.volume = volume;
}

void AudioMixer::setPitch(int voice, float pitch) {
  if (Voice* v = find(voice)) v->settings.pitch = std::clamp(pitch, 0.1f, 4.0f);
}

float AudioMixer::targetGain(const Voice& voice) const {
  return voice.settings.volume * channels_[static_cast<int>(voice.settings.channel)] * master_;
}

// At the clip's own rate a voice reads whole frames as they are; anything else goes through the
// band-limited filter.
StereoFrame AudioMixer::frameAt(const Voice& voice, double step) {
  const AudioClip& clip = *voice.clip;
  // Needs both an exact step of 1 and a whole position; a voice whose pitch has changed may be
  // left between frames and then stays on the filter.
  if (step == 1.0 && voice.position == std::floor(voice.position)) {
    const int channels = clip.channels();
    const std::int16_t* frame = &clip.samples()[static_cast<std::size_t>(voice.position) * channels];
    // A mono clip's one sample goes to both sides.
    return {static_cast<float>(frame[0]), static_cast<float>(frame[channels > 1 ? 1 : 0])};
  }
  return SincResampler::read(clip, voice.position, step, voice.settings.loop);
}

void AudioMixer::mix(std::int16_t* out, std::size_t frames) {
  sum_.assign(frames * 2, 0.0f);
  const std::size_t glide = std::min(frames, kGainGlideFrames);
  for (Voice& v : voices_) {
    // Source frames per output frame: a 22050 Hz clip at pitch 2 into 44100 Hz gives 1.0.
    const double step = static_cast<double>(v.clip->frequency()) * v.settings.pitch / sampleRate_;
    const double length = static_cast<double>(v.clip->frameCount());
    const float from = v.gain, to = targetGain(v);
    for (std::size_t f = 0; f < frames; ++f) {
      if (v.position >= length) {
        if (!v.settings.loop) break;
        // Keeps the fraction past the end, so the loop stays in time: 100.5 in a clip of 100
        // frames becomes 0.5.
        v.position = std::fmod(v.position, length);
      }
      if (v.fadeStep != 0.0f) {
        v.fade = std::clamp(v.fade + v.fadeStep, 0.0f, 1.0f);
        if (v.fade == 0.0f) {
          v.ended = true;
          break;
        }
        if (v.fade == 1.0f) v.fadeStep = 0.0f;
      }
      // Counting from f + 1 makes the last glide frame land on `to`; a buffer shorter than the
      // glide still gets there by its end.
      const float glided = f < glide ? from + (to - from) * static_cast<float>(f + 1) / static_cast<float>(glide) : to;
      const float gain = glided * v.fade;
      const StereoFrame frame = frameAt(v, step);
      sum_[2 * f] += frame.left * gain;
      sum_[2 * f + 1] += frame.right * gain;
      v.position += step;
    }
    v.gain = to;
  }
  std::erase_if(voices_, [](const Voice& v) {
    return v.ended || (!v.settings.loop && v.position >= static_cast<double>(v.clip->frameCount()));
  });
  limit(frames);
  for (std::size_t i = 0; i < frames * 2; ++i) {
    out[i] = static_cast<std::int16_t>(std::clamp(std::lround(sum_[i]), -32768L, 32767L));
  }
}

// A limiter without look-ahead: the gain drops at once to what keeps a frame under the ceiling
// and recovers over about 80 ms, so an impact over the engine and the music ducks them briefly
// instead of clipping into a crackle. Frames under the ceiling at full gain pass unchanged.
void AudioMixer::limit(std::size_t frames) {
  const float release = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * static_cast<float>(sampleRate_)));
  for (std::size_t f = 0; f < frames; ++f) {
    float& left = sum_[2 * f];
    float& right = sum_[2 * f + 1];
    const float peak = std::max(std::abs(left), std::abs(right));
    // Recovery comes before the ceiling test, so it can't lift a frame over the ceiling. With the
    // gain at 1, a peak of 58410 sets it to 0.5, for both sides alike, which keeps the stereo
    // balance.
    limiterGain_ += (1.0f - limiterGain_) * release;
    if (peak * limiterGain_ > kLimiterCeiling) limiterGain_ = kLimiterCeiling / peak;
    left *= limiterGain_;
    right *= limiterGain_;
  }
}

}  // namespace engine
