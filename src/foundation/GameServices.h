#pragma once

#include <string>
#include <string_view>

#include "ads/AdsHandler.h"
#include "foundation/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Ravelin {

/// What nearly every button and manager does besides its own job: change scene through the
/// loading scene, click or play a jingle, mark an ad moment, switch the time scale. A scene
/// without the manager a step needs gets one error line and the rest of the operation goes on.
class GameServices {
 public:
  GameServices() = delete;

  /// Stores `sceneName` under "SceneToLoad" and loads the loading scene at the end of this frame.
  static void openThroughLoading(const std::string& sceneName);
  /// Opens `sceneName` through the loading scene with the resumed time scale and full volume.
  static void openAtNormalSpeed(const std::string& sceneName);
  /// Clicks and plays the selected level again through the loading scene at normal speed and
  /// volume (the restart buttons of the pause and result screens).
  static void restartLevel();
  /// Clicks, opens the home scene (homeScene()) through the loading scene at normal speed and
  /// volume and marks the way home for ads (the home buttons of the pause and result screens).
  static void returnHome();
  /// Makes `sceneName` where the pause and result screens lead home and on (the editor while it
  /// test-drives a level); empty: the main menu, and the level selection after a result.
  static void setHomeScene(std::string sceneName);
  /// Returns the scene set by setHomeScene; empty when none is.
  static const std::string& homeScene();
  /// Plays the click on the scene's SoundManager.
  static void playClickSound();
  /// Plays `clip` (named `what` in the error line) on the scene's SoundManager.
  static void playClip(GameSettings::Clip clip, std::string_view what);
  /// Calls the ad placement `placement` (named `what` in the error line) on the scene's AdsHandler.
  static void placeAd(void (AdsHandler::*placement)(), std::string_view what);
  /// Sets the global time scale to the settings' paused value (0.01 by default).
  static void pauseTimeScale();
  /// Sets the global time scale to the settings' resumed value (1.0 by default).
  static void resumeTimeScale();
  /// Activates or deactivates `object`; a missing one logs "<what> missing".
  static void setActive(const engine::Ref<engine::GameObject>& object, bool active,
                        std::string_view what);
  /// Returns the store page of this app: "market://details?id=" followed by its identifier.
  static std::string storePageUrl();
};

}  // namespace Ravelin
