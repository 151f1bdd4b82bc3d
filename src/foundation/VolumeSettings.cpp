#include "foundation/VolumeSettings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "foundation/PrefsConstants.h"
#include "platform/audio/AudioListener.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {
namespace {

float read(const char* key) {
  const std::string text = engine::PrefStore::active().getString(key, "1");
  float value = 1.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || !std::isfinite(value)) return 1.0f;
  return std::clamp(value, 0.0f, 1.0f);
}

void write(const char* key, float volume) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, std::clamp(volume, 0.0f, 1.0f));
  engine::PrefStore::active().setString(key, std::string(text, error == std::errc{} ? end : text));
}

}  // namespace

float VolumeSettings::music() { return read(PrefsConstants::MUSIC_VOLUME); }

float VolumeSettings::effects() { return read(PrefsConstants::EFFECTS_VOLUME); }

void VolumeSettings::setMusic(float volume) {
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
