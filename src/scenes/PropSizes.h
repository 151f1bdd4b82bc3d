#pragma once

#include "platform/core/Vector3.h"

/// The boxes the gameplay scene builds a checkpoint and the solid props as, in metres (across,
/// up, along their facing), so the editor's checks see the same level the car drives.
namespace prop_sizes {

inline constexpr engine::Vector3 kCheckpointGate{9.0f, 4.0f, 2.0f};
inline constexpr engine::Vector3 kBarrier{2.0f, 0.9f, 0.5f};
inline constexpr engine::Vector3 kShatteringWall{9.0f, 3.0f, 0.3f};
inline constexpr engine::Vector3 kParkedCar{1.9f, 1.5f, 4.5f};
inline constexpr engine::Vector3 kPushingObstacle{2.0f, 2.0f, 2.0f};

}  // namespace prop_sizes
