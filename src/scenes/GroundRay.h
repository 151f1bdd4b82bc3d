#pragma once

#include <optional>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace engine {
class Transform;
}

/// Returns where the ray through screen pixel `screenPoint` (origin lower left) of a perspective
/// camera placed by `camera`, with a vertical field of view of `fovDegrees` on a screen of
/// `screenSize` pixels, meets the ground plane y = 0 (world metres); nullopt when it points
/// level with the ground or away from it.
std::optional<engine::Vector3> groundPoint(const engine::Transform& camera, float fovDegrees,
                                           engine::Vector2 screenPoint, engine::Vector2 screenSize);
