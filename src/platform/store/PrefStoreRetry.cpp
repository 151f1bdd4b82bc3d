/*
 * Lets frame time build up only while a save is waiting, then spends it on one retry.
 */
#include "platform/store/PrefStoreRetry.h"

#include "platform/store/PrefStore.h"

namespace engine {

void PrefStoreRetry::frameStarting(double realSeconds) {
  PrefStore& store = PrefStore::active();
  if (!store.waitingToSave()) {
    sinceTry_ = 0.0;
    return;
  }
  sinceTry_ += realSeconds;
  if (sinceTry_ < kRetrySeconds) return;
  // Dropping the excess keeps one long frame from causing several tries.
  sinceTry_ = 0.0;
  store.retrySaving();
}

}  // namespace engine
