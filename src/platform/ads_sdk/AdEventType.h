#pragma once

#include <string_view>

namespace engine {

/// Kinds of ad events delivered to the ad callbacks, with the SDK's numeric codes.
enum class AdEventType : int {
  Error = -1,
  Opened = 1001,
  Closed = 1002,
  Reward = 2001,
};

/// Returns the event kind's name as text: "AdError", "AdOpened", "AdClosed", "AdReward"
/// ("AdUnknown" for a value outside the enum).
std::string_view adEventTypeName(AdEventType type);

}  // namespace engine
