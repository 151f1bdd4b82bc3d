/*
 * Maps ad event kinds to fixed names.
 */
#include "platform/ads_sdk/AdEventType.h"

namespace engine {

std::string_view adEventTypeName(AdEventType type) {
  // Without a default case, compilers can warn when a new enumerator is not handled here.
  switch (type) {
    case AdEventType::Error: return "AdError";
    case AdEventType::Opened: return "AdOpened";
    case AdEventType::Closed: return "AdClosed";
    case AdEventType::Reward: return "AdReward";
  }
  return "AdUnknown";
}

}  // namespace engine
