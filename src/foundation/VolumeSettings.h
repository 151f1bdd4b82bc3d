#pragma once

namespace Ravelin {

/// The player's music and effects volumes (0 to 1, default 1), kept in the store under
/// "MusicVolume" and "EffectsVolume" as decimal text ("0.75"; the store holds ints and strings)
/// and applied to the audio channels. A stored value that is not a number in range reads as
/// the nearest valid one (text that is no number at all as 1).
class VolumeSettings {
 public:
  VolumeSettings() = delete;

  /// Returns the stored music volume.
  static float music();
  /// Returns the stored effects volume.
  static float effects();
  /// Stores the music volume (clamped to [0, 1]) and applies it to playing music at once.
  static void setMusic(float volume);
  /// Stores the effects volume (clamped to [0, 1]) and applies it to playing sounds at once.
  static void setEffects(float volume);
  /// Applies both stored volumes to the audio channels.
  static void apply();
};

}  // namespace Ravelin
