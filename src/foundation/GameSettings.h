#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Asset.h"
#include "platform/core/RunStatic.h"

namespace Ravelin {

/// The game's one settings asset ("Game Settings"): scene names, pause and resume time scales,
/// shared sounds, the test-build switch and the panel entry animation. Readers use the static
/// getters, which load the asset on first use and fall back to the defaults below without a word.
class GameSettings : public engine::Asset {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr const char* gameSettingsAssetName = "Game Settings";
  static constexpr const char* gameSettingsPath = "Ravelin/Resources";
  static constexpr const char* gameSettingsAssetExtension = ".asset";
  static constexpr const char* mainMenuDefaultSceneName = "MainMenu";
  static constexpr const char* levelSelectionDefaultSceneName = "LevelSelection";
  static constexpr const char* garageDefaultSceneName = "Garage";
  static constexpr const char* gamePlayDefaultSceneName = "GamePlay";
  static constexpr const char* gameCompleteDefaultSceneName = "GameComplete";
  static constexpr const char* loadingDefaultSceneName = "Loading";
  static constexpr const char* startUpLoadingDefaultSceneName = "StartupLoading";
  static constexpr float resumedDefaultTimeScale = 1.0f;
  static constexpr float pausedDefaultTimeScale = 0.01f;

  std::string mainMenuSceneName = mainMenuDefaultSceneName;
  std::string loadingSceneName = loadingDefaultSceneName;
  std::string levelSelectionSceneName = levelSelectionDefaultSceneName;
  std::string garageSceneName = garageDefaultSceneName;
  std::string gamePlaySceneName = gamePlayDefaultSceneName;
  std::string startupLoadingSceneName = startUpLoadingDefaultSceneName;
  std::string gameCompleteSceneName = gameCompleteDefaultSceneName;
  float pausedTimeScale = pausedDefaultTimeScale;
  float resumedTimeScale = resumedDefaultTimeScale;
  Clip buttonClickSound;
  Clip coinsCountingSound;
  Clip successfulEventSound;
  Clip unsuccessfulEventSound;
  bool isTestBuild = false;
  int uiAnimationDistanceValue = 300;     // UI units
  float uiAnimationDurationValue = 0.2f;  // seconds

  /// Returns whether panels slide in: true only when the stored switch holds 1.
  bool showUIAnimation() const;
  /// Stores the panel slide-in switch (1 or 0) in the PrefStore.
  void setShowUIAnimation(bool show);

  /// Returns the settings in use; loads "Game Settings" (or makes defaults) once per run.
  static GameSettings& Instance();

  /// Returns the main-menu scene name.
  static const std::string& getMainMenuSceneName() { return Instance().mainMenuSceneName; }
  /// Returns the level-selection scene name.
  static const std::string& getLevelSelectionSceneName() {
    return Instance().levelSelectionSceneName;
  }
  /// Returns the garage scene name.
  static const std::string& getGarageSceneName() { return Instance().garageSceneName; }
  /// Returns the loading scene name.
  static const std::string& getLoadingSceneName() { return Instance().loadingSceneName; }
  /// Returns the start-up loading scene name.
  static const std::string& getStartupLoadingSceneName() {
    return Instance().startupLoadingSceneName;
  }
  /// Returns the gameplay scene name.
  static const std::string& getGamePlaySceneName() { return Instance().gamePlaySceneName; }
  /// Returns the result scene name.
  static const std::string& getGameCompleteSceneName() { return Instance().gameCompleteSceneName; }
  /// Returns the time scale of normal play.
  static float getResumedTimeScale() { return Instance().resumedTimeScale; }
  /// Returns the time scale while paused or after a level has ended.
  static float getPausedTimeScale() { return Instance().pausedTimeScale; }
  /// Returns the button click; null when none is set.
  static Clip getButtonClickSound() { return Instance().buttonClickSound; }
  /// Returns the coin counting sound; null when none is set.
  static Clip getCoinsCountingSound() { return Instance().coinsCountingSound; }
  /// Returns the success jingle; null when none is set.
  static Clip getSuccessfulEventSound() { return Instance().successfulEventSound; }
  /// Returns the failure jingle; null when none is set.
  static Clip getUnSuccessfulEventSound() { return Instance().unsuccessfulEventSound; }
  /// Returns whether the main menu shows its test panel.
  static bool getIsTestBuild() { return Instance().isTestBuild; }
  /// Returns the stored panel slide-in switch.
  static bool getIsShowUiAnimation() { return Instance().showUIAnimation(); }
  /// Returns the panel entry distance in UI units.
  static int getUiAnimationDistance() { return Instance().uiAnimationDistanceValue; }
  /// Returns the panel entry duration in seconds.
  static float getUIAnimationDuration() { return Instance().uiAnimationDurationValue; }

  // Setters for the authoring tools: each changes the settings in use, and only when the value
  // differs (texts by content, sounds by identity).

  /// Sets the main-menu scene name.
  static void SetMainMenuSceneName(const std::string& id) {
    assign(&GameSettings::mainMenuSceneName, id);
  }
  /// Sets the level-selection scene name.
  static void SetLevelSelectionSceneName(const std::string& id) {
    assign(&GameSettings::levelSelectionSceneName, id);
  }
  /// Sets the garage scene name.
  static void SetGarageSceneName(const std::string& id) {
    assign(&GameSettings::garageSceneName, id);
  }
  /// Sets the loading scene name.
  static void SetLoadingSceneName(const std::string& id) {
    assign(&GameSettings::loadingSceneName, id);
  }
  /// Sets the start-up loading scene name.
  static void SetStartupLoadingSceneName(const std::string& id) {
    assign(&GameSettings::startupLoadingSceneName, id);
  }
  /// Sets the gameplay scene name.
  static void SetGamePlaySceneName(const std::string& id) {
    assign(&GameSettings::gamePlaySceneName, id);
  }
  /// Sets the result scene name.
  static void SetGameCompleteSceneName(const std::string& id) {
    assign(&GameSettings::gameCompleteSceneName, id);
  }
  /// Sets the time scale of normal play.
  static void SetResumedTimeScale(float timeScale) {
    assign(&GameSettings::resumedTimeScale, timeScale);
  }
  /// Sets the paused time scale.
  static void SetPausedTimeScale(float timeScale) {
    assign(&GameSettings::pausedTimeScale, timeScale);
  }
  /// Sets the button click.
  static void SetButtonClickSound(Clip buttonClickSound) {
    assign(&GameSettings::buttonClickSound, buttonClickSound);
  }
  /// Sets the coin counting sound.
  static void SetCoinsCountingSound(Clip coinsCountingSound) {
    assign(&GameSettings::coinsCountingSound, coinsCountingSound);
  }
  /// Sets the success jingle.
  static void SetSuccessfulEventSound(Clip eventSound) {
    assign(&GameSettings::successfulEventSound, eventSound);
  }
  /// Sets the failure jingle.
  static void SetUnSuccessfulEventSound(Clip eventSound) {
    assign(&GameSettings::unsuccessfulEventSound, eventSound);
  }
  /// Sets the test-build switch.
  static void SetIsTestBuild(bool isTestBuild) { assign(&GameSettings::isTestBuild, isTestBuild); }
  /// Stores the panel slide-in switch when it differs from the stored one.
  static void SetIsShowUiAnimation(bool isShowAnimation);
  /// Sets the panel entry distance in UI units.
  static void SetUiAnimationDistance(int uiAnimationDistance) {
    assign(&GameSettings::uiAnimationDistanceValue, uiAnimationDistance);
  }
  /// Sets the panel entry duration in seconds.
  static void SetUiAnimationDuration(float uiAnimationDuration) {
    assign(&GameSettings::uiAnimationDurationValue, uiAnimationDuration);
  }

  /// Marks the asset changed for the authoring tools; does nothing in the running game.
  static void DirtyEditor() {}

 private:
  template <class T>
  static void assign(T GameSettings::*field, const T& value) {
    T& current = Instance().*field;
    if (current == value) return;
    current = value;
    DirtyEditor();
  }

  static engine::RunStatic<std::shared_ptr<GameSettings>> instance;
};

}  // namespace Ravelin
