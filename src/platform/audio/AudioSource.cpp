#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "platform/audio/AudioOutput.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  prune();
  for (const Voice& v : voices_) AudioOutput::current().setVoiceVolume(v.id, volume_);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.1f, 4.0f);
  prune();
  for (const Voice& v : voices_) {
    if (v.main) AudioOutput::current().setVoicePitch(v.id, pitch_);
  }
}

void AudioSource::play() {
  stop();
  if (!clip_) return;
  int id = AudioOutput::current().startVoice(clip_, {volume_, loop_, pitch_, channel_, fadeIn_});
  // A looping clip never ends; a faster one ends sooner. Later pitch changes leave the estimate.
  double end = loop_ ? std::numeric_limits<double>::infinity()
                     : Time::realtimeSinceStartup() + clip_->length() / pitch_;
  voices_.push_back({id, end, true});
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip) {
  if (!clip) {
    Log::warning("PlayOneShot was called with a null audio clip");
    return;
  }
  int id = AudioOutput::current().startVoice(clip, {volume_, false, 1.0f, channel_});
  voices_.push_back({id, Time::realtimeSinceStartup() + clip->length(), false});
}

void AudioSource::stop() {
  for (const Voice& v : voices_) AudioOutput::current().stopVoice(v.id);
  voices_.clear();
}

void AudioSource::fadeOut(float seconds) {
  prune();
  for (const Voice& v : voices_) AudioOutput::current().fadeOutVoice(v.id, seconds);
  voices_.clear();
}

void AudioSource::prune() const {
  double now = Time::realtimeSinceStartup();
  std::erase_if(voices_, [now](const Voice& v) { return v.endsAt <= now; });
}

bool AudioSource::isPlaying() const { return voiceCount() > 0; }

int AudioSource::voiceCount() const {
  prune();
  return static_cast<int>(voices_.size());
}

void AudioSource::onEnable() {
  if (playOnAwake_) play();
}

// One-shots are fire-and-forget once their source goes away: a button's click rings out when the
// button changes the scene, and the main clip fades rather than cuts. Switching the source off
// still silences it all.
void AudioSource::onDisable() {
  if (!tearingDown()) {
    stop();
    return;
  }
  std::erase_if(voices_, [](const Voice& v) { return !v.main; });
  fadeOut(kTeardownFadeSeconds);
}

}  // namespace engine
