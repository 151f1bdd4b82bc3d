#include "menus/GameCompleteButtonHandler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/GameServices.h"
#include "foundation/GameSettings.h"
#include "foundation/PrefsConstants.h"
#include "foundation/SaturatingInt.h"
#include "foundation/SoundManager.h"
#include "level/GameController.h"
#include "menus/RateUsDialog.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {
namespace {

constexpr int kDefaultTotalLevels = 10;
// The default level reward; the result screen shows it whatever the level paid.
constexpr const char* kRewardText = "+ 1000";

// Callers must check the result: a missing dialog skips the count, but the rest of the result view
// carries on.
engine::Ref<RateUsDialog> rateUs() {
  auto dialog = RateUsDialog::Instance();
  if (!dialog) engine::Log::error("No RateUsDialog in this scene; rate-us count unchanged");
  return dialog;
}

}  // namespace

void GameCompleteButtonHandler::awake() {
  totalLevels =
      engine::PrefStore::active().getInt(PrefsConstants::TOTAL_LEVELS, kDefaultTotalLevels);
}

void GameCompleteButtonHandler::start() {
  // The gameplay scene ended the level at the paused time scale, muted if it ended under the
  // pause screen. Only the pause's global mute is undone: the player's music and effects
  // volumes are channel volumes and stay as set.
  GameServices::resumeTimeScale();
  engine::AudioListener::setVolume(1.0f);
  if (*GameController::levelCompleteStatus == LevelCompleteStatus::Successful) {
    showSuccess();
  } else {
    showFailure();
  }
}

void GameCompleteButtonHandler::showSuccess() {
  // The total is only displayed; nothing is paid out here.
  const int coins = engine::PrefStore::active().getInt(PrefsConstants::TOTAL_COINS, 0);
  if (coinsText) {
    coinsText->setText(std::to_string(coins));
  } else {
    engine::Log::error("GameCompleteButtonHandler: coinsText missing");
  }
  if (animateText) {
    animateText->showAnimatedText(kRewardText);
  } else {
    engine::Log::error("GameCompleteButtonHandler: animateText missing");
  }
  GameServices::setActive(levelCompleteScreen, true,
                          "GameCompleteButtonHandler: levelCompleteScreen");
  if (auto dialog = rateUs()) dialog->addRateUsCount();
  GameServices::playClip(GameSettings::getSuccessfulEventSound(), "the result jingle");
}

void GameCompleteButtonHandler::showFailure() {
  GameServices::setActive(levelFailedScreen, true, "GameCompleteButtonHandler: levelFailedScreen");
  if (auto dialog = rateUs()) dialog->subtractRateUsCount();
  GameServices::playClip(GameSettings::getUnSuccessfulEventSound(), "the result jingle");
}

void GameCompleteButtonHandler::NextLevelBtnClicked() {
  GameServices::playClickSound();
  if (!GameServices::homeScene().empty()) {  // a test drive goes back where it came from
    GameServices::openAtNormalSpeed(GameServices::homeScene());
    return;
  }
  engine::PrefStore& store = engine::PrefStore::active();
  // Widened so a stored INT_MAX can't overflow; a level count below 1 still leaves level 0.
  // std::max keeps a level 0 for counts below 1; the sum can't wrap at the int limit.
  const int next = saturatingAdd(store.getInt(PrefsConstants::SELECTED_LEVEL, 0), 1);
  store.setInt(PrefsConstants::SELECTED_LEVEL, std::clamp(next, 0, std::max(totalLevels, 1) - 1));
  GameServices::openThroughLoading(PrefsConstants::LEVEL_SELECTION_SCENE_NAME());
  GameServices::resumeTimeScale();
}

void GameCompleteButtonHandler::RestartBtnClicked() { GameServices::restartLevel(); }

void GameCompleteButtonHandler::BackToHomeBtnClicked() { GameServices::returnHome(); }

}  // namespace Ravelin
