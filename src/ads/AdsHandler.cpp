#include "ads/AdsHandler.h"

#include "platform/core/Log.h"

namespace Ravelin {

engine::RunStatic<std::optional<engine::SceneEvent>> AdsHandler::rewardedVideoCompletionEvent;

void AdsHandler::awake() {
  // A Ref reads null once its handler is destroyed, so the next scene's handler takes over.
  if (Instance() != nullptr) {
    engine::Log::error("Already Instance defined");
    return;
  }
  registerInstance();
}

void AdsHandler::showStartupAd() { engine::Log::info("Show Start up AD"); }

void AdsHandler::showGameCompleteAd() {}

void AdsHandler::showGameFailAd() {}

void AdsHandler::showGamePauseAd() {}

void AdsHandler::showBackToHomeAd() {}

void AdsHandler::showLoadingAd() {}

void AdsHandler::showRewardedVideoAd() {}

}  // namespace Ravelin
