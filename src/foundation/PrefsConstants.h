#pragma once

#include <string>

namespace Ravelin {

/// The names of every stored-progress key, and the seven scene names taken from the settings asset.
class PrefsConstants {
 public:
  PrefsConstants() = delete;

  static constexpr const char* UNLOCKED_LEVELS_COUNT = "UnlockedLevelsCount";
  static constexpr const char* SELECTED_LEVEL = "SelectedLevel";
  static constexpr const char* TOTAL_LEVELS = "TotalLevels";
  static constexpr const char* FREE_MODE = "FreeMode";
  static constexpr const char* SELECTED_VEHICLE = "SelectedVehicle";
  static constexpr const char* UNLOCKED_VEHICLE = "UnlockedVehicle";
  static constexpr const char* VEHICLE_COLOR_PREF = "VehicleColorPref";
  static constexpr const char* AFTER_LOADING_SCENE_NAME = "SceneToLoad";
  static constexpr const char* TOTAL_COINS = "TotalCoins";
  static constexpr const char* RATE_US_DIALOG_COUNT = "RateUsDialogCount";
  static constexpr const char* LAST_CAR_CONTROLS = "LastCarControls";
  static constexpr const char* SELECTED_ENVIRONMENT = "SelectedEnvironment";
  static constexpr const char* CONSENT_FORM = "ConsentForm";
  static constexpr const char* WELCOME_BONUS_CLAIMED = "WelcomeBonusClaimed";
  /// Int: 0 low (no shadows, no multisampling), 1 high (both; the default on the desktop).
  static constexpr const char* GRAPHICS_QUALITY = "GraphicsQuality";
  /// Float 0..1 (default 1), the music's volume; kept as its decimal text, see VolumeSettings.
  static constexpr const char* MUSIC_VOLUME = "MusicVolume";
  /// Float 0..1 (default 1), every other sound's volume; kept like MUSIC_VOLUME.
  static constexpr const char* EFFECTS_VOLUME = "EffectsVolume";
  /// The number of the screenshot tool's last capture, so numbering goes on across runs.
  static constexpr const char* IMAGE_NAME = "ImageName";
  // Per level, followed by its 0-based index like "UnlockedVehicle": "BestTime3", "BestStars3",
  // "GhostRun3". Progress, so resetting progress clears them (docs/stars-and-ghosts.md). The
  // best run has the most stars, and of those the least time.
  static constexpr const char* BEST_TIME = "BestTime";            // int: milliseconds of the best run
  static constexpr const char* BEST_STARS = "BestStars";          // int: 1-3, the best run's stars
  static constexpr const char* BEST_SCRATCHES = "BestScratches";  // int: the best run's scratches
  static constexpr const char* GHOST_RUN = "GhostRun";            // string: the best run's ghost path
  // More settings (PlayerSettings; resetting progress keeps every settings key).
  /// Int: 1 shows the best run's ghost in later attempts, 0 hides it; 1 when absent.
  static constexpr const char* GHOST_ENABLED = "GhostEnabled";
  /// Int: 1 panels slide in, 0 they just appear; 0 when absent.
  static constexpr const char* SHOW_UI_ANIMATION = "SHOW_UI_ANIMATION_RAVELIN";
  /// Int: 1 the desktop window fills the display (borderless), 0 windowed; 0 when absent.
  static constexpr const char* FULLSCREEN = "Fullscreen";
  /// Ints: the desktop window's size in screen coordinates when last windowed; 1280 x 720 when absent.
  static constexpr const char* WINDOW_WIDTH = "WindowWidth";
  static constexpr const char* WINDOW_HEIGHT = "WindowHeight";

  // The first call of any of these copies all seven names from GameSettings, once per app run;
  // later setter changes on the settings don't reach them.

  /// Returns the main-menu scene name.
  static const std::string& MAIN_MENU_SCENE_NAME();
  /// Returns the loading scene name.
  static const std::string& LOADING_SCENE_NAME();
  /// Returns the start-up loading scene name.
  static const std::string& START_UP_LOADING_SCENE_NAME();
  /// Returns the gameplay scene name.
  static const std::string& GAMEPLAY_SCENE_NAME();
  /// Returns the result scene name.
  static const std::string& GAME_COMPLETE_SCENE_NAME();
  /// Returns the level-selection scene name.
  static const std::string& LEVEL_SELECTION_SCENE_NAME();
  /// Returns the garage scene name.
  static const std::string& GARAGE_SCENE_NAME();
};

}  // namespace Ravelin
