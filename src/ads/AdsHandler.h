#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/RunStatic.h"
#include "platform/core/SceneSingleton.h"

namespace Ravelin {

/// The named moments at which the game may show an ad. They are hooks: only the start-up one
/// does anything (a log line); the ads the player sees come from the mediation bridge.
class AdsHandler : public engine::Component, public engine::SceneSingleton<AdsHandler> {
 public:
  /// Listeners for an earned rewarded video; absent until a rewarded-video caller creates it.
  /// Outlives scenes; reset when the app run ends.
  static engine::RunStatic<std::optional<engine::SceneEvent>> rewardedVideoCompletionEvent;

  /// Registers this handler unless a live one is registered ("Already Instance defined").
  void awake() override;

  /// Marks start-up; logs "Show Start up AD".
  void showStartupAd();
  /// Marks a completed level.
  void showGameCompleteAd();
  /// Marks a failed level.
  void showGameFailAd();
  /// Marks the pause screen opening.
  void showGamePauseAd();
  /// Marks the way back to the main menu.
  void showBackToHomeAd();
  /// Marks the loading screen before gameplay.
  void showLoadingAd();
  /// Marks a rewarded-video request; nothing raises the completion event here.
  void showRewardedVideoAd();
};

}  // namespace Ravelin
