#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace engine {

// The output holds the volumes, so the mixer applies them to voices already playing.
float AudioListener::volume() { return AudioOutput::current().masterVolume(); }

void AudioListener::setVolume(float volume) { AudioOutput::current().setMasterVolume(std::clamp(volume, 0.0f, 1.0f)); }

float AudioListener::channelVolume(AudioChannel channel) { return AudioOutput::current().channelVolume(channel); }

void AudioListener::setChannelVolume(AudioChannel channel, float volume) {
  AudioOutput::current().setChannelVolume(channel, std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace engine
