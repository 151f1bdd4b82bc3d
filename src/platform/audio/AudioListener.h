#pragma once

namespace engine {

/// The global output volume (0 silent, 1 full); back to 1 when the app run ends.
class AudioListener {
 public:
  static float volume();
  /// Sets the global volume, clamped to [0, 1].
  static void setVolume(float volume);
};

}  // namespace engine
