#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Ravelin {

/// Returns a + b held to the int range: a stored balance never wraps round to a negative one.
constexpr int saturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

/// Returns a - b held to the int range.
constexpr int saturatingSubtract(int a, int b) {
  const std::int64_t difference = std::int64_t{a} - b;
  return static_cast<int>(std::clamp<std::int64_t>(difference, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace Ravelin
