#pragma once

#include "platform/audio/AudioOutput.h"

namespace engine {

/// The global output volume (0 silent, 1 full) and the music and effects volumes; all three
/// apply at once to sounds already playing. Back to 1 when the app run ends.
class AudioListener {
 public:
  static float volume();
  /// Sets the global volume, clamped to [0, 1].
  static void setVolume(float volume);
  /// Returns the volume of one channel.
  static float channelVolume(AudioChannel channel);
  /// Sets the volume of one channel, clamped to [0, 1].
  static void setChannelVolume(AudioChannel channel, float volume);
};

}  // namespace engine
