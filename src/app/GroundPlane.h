#pragma once

#include "platform/core/Vector3.h"

/// Returns `v` on the ground plane (its height dropped): the drivers steer and measure in 2D.
inline engine::Vector3 flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
