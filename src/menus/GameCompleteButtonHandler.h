#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "ui/AnimateText.h"

namespace Ravelin {

/// The result scene: on its first frame it restores normal speed and volume and shows the
/// level-complete screen (coin total, floating "+ 1000", rate-us count, success jingle) or the
/// level-failed screen (rate-us count down, failure jingle), then serves their buttons.
class GameCompleteButtonHandler : public engine::Component {
 public:
  int totalLevels = 10;  // read from "TotalLevels" when created; 10 when never stored
  engine::Ref<engine::GameObject> levelCompleteScreen;  // inactive in the scene
  engine::Ref<engine::GameObject> levelFailedScreen;    // inactive in the scene
  engine::Ref<AnimateText> animateText;                 // floats the reward
  engine::Ref<engine::Text> coinsText;                  // the coin total

  /// Reads totalLevels from the store.
  void awake() override;
  /// Restores normal speed and the global volume a pause may have left at 0, and shows the
  /// result of the last level.
  void start() override;

  /// Clicks, moves "SelectedLevel" on by one (kept within the levels) and opens level selection
  /// through the loading scene at normal speed.
  void NextLevelBtnClicked();
  /// Clicks and replays the same level through the loading scene at normal speed and volume.
  void RestartBtnClicked();
  /// Clicks, opens the main menu through the loading scene at normal speed and volume and marks
  /// the way home for ads.
  void BackToHomeBtnClicked();

 private:
  void showSuccess();
  void showFailure();
};

}  // namespace Ravelin
