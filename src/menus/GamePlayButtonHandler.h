#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneSingleton.h"

namespace Ravelin {

/// The gameplay scene's pause button and pause screen. Pausing slows the game to the paused time
/// scale, holds the level countdown and silences it; resume, restart and home undo all three.
class GamePlayButtonHandler : public engine::Component,
    public engine::SceneSingleton<GamePlayButtonHandler> {
 public:
  engine::Ref<engine::GameObject> pauseScreen;  // inactive while the level runs

  /// Registers this handler as Instance, replacing an earlier one.
  void awake() override;
  /// Pauses (as the pause button does) when the app loses focus during a drive; the Pause key
  /// (a gamepad's Start) pauses a drive and resumes from an uncovered pause screen.
  void update() override;

  /// Returns whether the player is driving: a level under way with no objective, result, pause
  /// or exit panel open.
  bool isDriving() const;

  /// Shows the pause screen, slows time to the paused scale, holds the level countdown, clicks,
  /// marks the pause for ads and mutes all audio.
  void PauseBtnClicked();
  /// Hides the pause screen, restores normal speed, lets the countdown go on, clicks and unmutes.
  void ResumeBtnClicked();
  /// Clicks and restarts the same level through the loading scene at normal speed and volume.
  void RestartBtnClicked();
  /// Clicks, opens the main menu through the loading scene at normal speed and volume and marks
  /// the way home for ads.
  void BackToHomeBtnClicked();

 private:
  void showPauseScreen(bool show);

  bool wasFocused_ = true;
};

}  // namespace Ravelin
