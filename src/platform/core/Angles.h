#pragma once

#include <numbers>

namespace engine {

/// Multiply degrees by this to get radians.
inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

}  // namespace engine
