/*
 * Joins message and numeric code; a default error gives "No error (code 0)".
 */
#include "platform/ads_sdk/AdError.h"

namespace engine {

std::string AdError::toString() const {
  return message + " (code " + std::to_string(static_cast<int>(code)) + ")";
}

}  // namespace engine
