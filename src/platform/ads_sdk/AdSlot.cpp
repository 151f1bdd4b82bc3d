#include "platform/ads_sdk/AdSlot.h"

#include "platform/ads_sdk/AdSdk.h"

namespace engine {

void AdSlot::load(std::string_view operation) {
  if (!AdSdk::requireInitialize(operation)) return;
  if (AdSdk::initializationFailed()) {
    raise(AdEventType::Error, {AdErrorCode::NotInitialized, "The ad SDK failed to initialize"});
  } else if (!AdSdk::network().fills(kind_)) {
    raise(AdEventType::Error, {AdErrorCode::NoFill, "No ad to show"});
  } else {
    AdSdk::network().request(kind_);
  }
}

bool AdSlot::isLoaded() {
  if (!AdSdk::initializeCalled()) return false;  // nothing reaches the network before that
  AdSdk::network().request(kind_);
  return hasAd();
}

bool AdSlot::hasAd() const { return AdSdk::network().isReady(kind_, AdSdk::now()); }

bool AdSlot::take() {
  if (!hasAd()) return false;
  AdSdk::network().consume(kind_, AdSdk::now());
  return true;
}

void AdSlot::raise(AdEventType event, AdError error) {
  // The slot lives in a run static, so `this` outlives every task of the run.
  AdSdk::post([this, event, error = std::move(error)] {
    AdCallback callback = callback_;  // it may replace itself
    if (callback) callback(event, error);
  });
}

}  // namespace engine
