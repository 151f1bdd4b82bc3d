#pragma once

#include <span>
#include <string_view>

namespace Ravelin {

/// The player's settings as the settings screen sees them, each read from and written to the
/// store at once (keys and defaults in PrefsConstants). The volumes, the control scheme and the
/// panel animation switch keep their own homes (VolumeSettings, CarControls, GameSettings).
class PlayerSettings {
 public:
  PlayerSettings() = delete;

  /// Returns whether graphics quality is high (1, the default) rather than low (0).
  static bool highGraphics();
  static void setHighGraphics(bool high);
  /// Returns whether the best run's ghost is shown; true when absent.
  static bool ghostEnabled();
  static void setGhostEnabled(bool enabled);
  /// Returns the stored fullscreen choice; false when absent.
  static bool fullScreen();
  /// Stores the fullscreen choice and asks the screen for it.
  static void setFullScreen(bool on);

  /// Returns every key resetting progress keeps: the settings and the capture counter.
  static std::span<const std::string_view> keys();
  /// Deletes every stored key but the settings (progress, choices, counters, best runs) and logs
  /// "Progress reset"; a store that can't do it says so and keeps everything.
  static void resetProgress();
};

}  // namespace Ravelin
