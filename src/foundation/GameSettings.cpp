/*
 * Creates the run's single settings object on first access and keeps the panel animation switch in
 * the preference store, outside that object.
 */
#include "foundation/GameSettings.h"

#include "foundation/GameSettingsReader.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/Resources.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {
engine::RunStatic<std::shared_ptr<GameSettings>> GameSettings::instance;

// Kept in the store rather than the asset, so a player's choice outlives asset updates.
bool GameSettings::showUIAnimation() const {
  // A key never stored reads as 0, so panels don't slide until the switch is turned on.
  return engine::PrefStore::active().getInt(PrefsConstants::SHOW_UI_ANIMATION, 0) == 1;
}

void GameSettings::setShowUIAnimation(bool show) {
  engine::PrefStore::active().setInt(PrefsConstants::SHOW_UI_ANIMATION, show ? 1 : 0);
}

GameSettings& GameSettings::Instance() {
  std::shared_ptr<GameSettings>& current = *instance;
  if (!current) {
    // The kind must be registered before the load below, which needs its reader to build the
    // settings.
    GameSettingsReader::registerKind();
    current = engine::Resources::loadRequired<GameSettings>(gameSettingsAssetName, "using the defaults");
    // Keeping the defaults in the shared slot stops later calls from trying the load again.
    if (!current) current = std::make_shared<GameSettings>();
  }
  return *current;
}

void GameSettings::SetIsShowUiAnimation(bool isShowAnimation) {
  GameSettings& settings = Instance();
  if (settings.showUIAnimation() != isShowAnimation) settings.setShowUIAnimation(isShowAnimation);
}

}  // namespace Ravelin
