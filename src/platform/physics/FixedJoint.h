#pragma once

#include "platform/physics/Joint.h"

namespace engine {

/// Holds two bodies (or a body and the world) in their relative pose, as if welded.
class FixedJoint : public Joint {};

}  // namespace engine
