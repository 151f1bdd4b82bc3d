#pragma once

#include <functional>

#include "platform/ads_sdk/AdError.h"
#include "platform/ads_sdk/AdEventType.h"

namespace engine {

/// Receives the events of one ad kind, on the main thread, in a frame after the call causing them.
using AdCallback = std::function<void(AdEventType event, const AdError& error)>;

}  // namespace engine
