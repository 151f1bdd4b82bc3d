#include "menus/RateDialogButtonHandler.h"

#include "foundation/GameServices.h"
#include "foundation/PrefsConstants.h"
#include "platform/core/GameObject.h"
#include "platform/device/Application.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {
namespace {
// A player who rated is asked again only after four more net completions.
constexpr int kCountAfterRating = -2;
}  // namespace

void RateDialogButtonHandler::rateUsButtonClicked() {
  GameServices::playClickSound();
  engine::PrefStore::active().setInt(PrefsConstants::RATE_US_DIALOG_COUNT, kCountAfterRating);
  engine::Application::openUrl(GameServices::storePageUrl());
}

void RateDialogButtonHandler::notNowButtonClicked() {
  GameServices::playClickSound();
  engine::destroy(gameObject());
}

}  // namespace Ravelin
