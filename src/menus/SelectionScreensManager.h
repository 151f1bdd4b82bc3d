#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

namespace Ravelin {

/// The panels and game modes of the level-selection scene: level or free mode, panel switches,
/// and the ways out. Every visit starts in level mode at level 0.
class SelectionScreensManager : public engine::Component,
    public engine::SceneSingleton<SelectionScreensManager> {
 public:
  int levelToUnlockForFreeMode = 5;              // "UnlockedLevelsCount" needed for free mode
  engine::Ref<engine::GameObject> noticeScreen;  // shown while free mode is closed
  engine::Ref<engine::GameObject> levelSelectionPanel;
  engine::Ref<engine::GameObject> gameModePanel;
  engine::Ref<engine::GameObject> myLevelsPanel;  // optional: the player's own levels
  engine::Ref<engine::GameObject> freeModeLock;  // the lock and rule on the free-mode button

  /// Registers this manager as Instance.
  void awake() override;
  /// Stores 0 under "SelectedLevel" and "FreeMode"; shows the free-mode lock while it is closed.
  void start() override;

  /// Clicks and opens the gameplay scene through the loading scene.
  void startGamePlay();
  /// Clicks; opens free mode when enough levels are open, else shows the notice.
  void startFreeMode();
  /// Clicks and shows the level panel instead of the game-mode panel.
  void showLevelSelectionPanel();
  /// Clicks and shows the game-mode panel instead of the level and my-levels panels.
  void showGameModePanel();
  /// Clicks and shows the my-levels panel instead of the game-mode panel.
  void showMyLevelsPanel();
  /// Clicks and hides the notice.
  void NoticeOkButton();
  /// Opens the main menu through the loading scene, clicks and marks the way home for ads.
  void backToMainMenu();
  /// Opens the garage through the loading scene and clicks.
  void backToGarage();
};

}  // namespace Ravelin
