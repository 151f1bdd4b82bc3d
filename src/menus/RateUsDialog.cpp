#include "menus/RateUsDialog.h"

#include "foundation/PrefsConstants.h"
#include "foundation/SaturatingInt.h"
#include "platform/core/Log.h"
#include "platform/store/PrefStore.h"

namespace Ravelin {
namespace {

constexpr int kCountToAsk = 2;

// Moves the stored count by `delta`, saturating at the int range; returns the new count.
int moveCount(int delta) {
  engine::PrefStore& store = engine::PrefStore::active();
  const int count = saturatingAdd(store.getInt(PrefsConstants::RATE_US_DIALOG_COUNT, 0), delta);
  store.setInt(PrefsConstants::RATE_US_DIALOG_COUNT, count);
  return count;
}

}  // namespace

void RateUsDialog::awake() { registerInstance(); }

void RateUsDialog::addRateUsCount() {
  const int count = moveCount(+1);
  engine::Log::info("Add Rate Us Count");
  if (count < kCountToAsk) return;
  rateUsDialog = rateUsDialogTemplate.instantiate();
  // Only a prompt the player actually saw starts the count again; the Prefab said why not.
  if (rateUsDialog) engine::PrefStore::active().setInt(PrefsConstants::RATE_US_DIALOG_COUNT, 0);
}

void RateUsDialog::subtractRateUsCount() {
  moveCount(-1);
  engine::Log::info("Subtract Rate Us Count");
}

}  // namespace Ravelin
