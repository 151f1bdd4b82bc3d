#pragma once

#include <string_view>

#include "platform/ads_sdk/AdCallback.h"
#include "platform/ads_sdk/AdKind.h"

namespace engine {

/// One ad kind's link to the SDK: its callback, its load requests and its ready ad.
class AdSlot {
 public:
  /// Makes the slot of `kind`, with no callback.
  explicit AdSlot(AdKind kind) : kind_(kind) {}

  /// Registers the kind's callback, replacing any earlier one.
  void setCallback(AdCallback callback) { callback_ = std::move(callback); }
  /// Asks the network for an ad; raises an error event when it can't fill. `operation` names the
  /// caller in the misuse line written before initialisation.
  void load(std::string_view operation);
  /// Returns whether an ad can be shown at once; asking counts as one request to the network.
  bool isLoaded();
  /// Returns whether an ad is ready, without asking the network.
  bool hasAd() const;
  /// Takes the ready ad (the network starts filling the next one); false when none is ready.
  bool take();
  /// Delivers `event` in a later frame to the callback registered at that time.
  void raise(AdEventType event, AdError error = {});

 private:
  AdKind kind_;
  AdCallback callback_;
};

}  // namespace engine
