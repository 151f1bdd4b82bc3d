#pragma once

#include "platform/core/Vector2.h"

/// Anchor points of a rect transform in its parent (0..1 across, 0..1 up), named once for the
/// scene builders that place elements by corner or edge.
namespace screen_anchors {

inline constexpr engine::Vector2 kTopLeft{0, 1};
inline constexpr engine::Vector2 kTopRight{1, 1};
inline constexpr engine::Vector2 kLeft{0, 0.5f};
inline constexpr engine::Vector2 kRight{1, 0.5f};
inline constexpr engine::Vector2 kBottom{0.5f, 0};
inline constexpr engine::Vector2 kLowerLeft{0, 0};
inline constexpr engine::Vector2 kLowerRight{1, 0};

}  // namespace screen_anchors
