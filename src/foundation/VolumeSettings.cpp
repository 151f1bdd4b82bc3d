/*
 * Keeps two volumes as text in the store and passes them to the audio channels. The setters write
 * first and then call apply(), which reads both volumes back from the store, so that order
 * matters.
 */
#include "foundation/VolumeSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/PrefsConstants.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/NumberText.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {
namespace {

// For example, "1.7" reads as 1, "-0.2" as 0 and an absent key as 1.
float read(const char* key) {
  const std::string text = engine::PrefStore::active().getString(key, "1");
  double value = 1.0;
  // Non-finite values are turned away before the clamp, which would let a NaN through unchanged.
  if (!engine::parseDecimal(text, value) || !std::isfinite(value)) return 1.0f;
  return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

void write(const char* key, float volume) {
  engine::PrefStore::active().setString(key, engine::shortestDecimal(std::clamp(volume, 0.0f, 1.0f)));
}

}  // namespace

float VolumeSettings::music() { return read(PrefsConstants::MUSIC_VOLUME); }

float VolumeSettings::effects() { return read(PrefsConstants::EFFECTS_VOLUME); }

void VolumeSettings::setMusic(float volume) {
  // A NaN leaves the stored volume as it was.
  if (std::isnan(volume)) return;
  write(PrefsConstants::MUSIC_VOLUME, volume);
  apply();
}

void VolumeSettings::setEffects(float volume) {
  if (std::isnan(volume)) return;
  write(PrefsConstants::EFFECTS_VOLUME, volume);
  apply();
}

void VolumeSettings::apply() {
  engine::AudioListener::setChannelVolume(engine::AudioChannel::Music, music());
  engine::AudioListener::setChannelVolume(engine::AudioChannel::Effects, effects());
}

}  // namespace Ravelin
