/*
 * Drains the SDK's queue of due tasks on each component update.
 */
#include "platform/ads_sdk/AdSdkDispatcher.h"

#include "platform/ads_sdk/AdSdk.h"

namespace engine {

void AdSdkDispatcher::update() { AdSdk::runDueTasks(); }

}  // namespace engine
