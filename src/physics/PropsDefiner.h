#pragma once

#include "physics/JointsDefiner.h"
#include "platform/core/Component.h"

/// Marks a part of a vehicle that JointsCrashHandler breaks off once its joint is gone.
class PropsDefiner : public engine::Component {
 public:
  JointsDefiner jointsDefiner = JointsDefiner::Fixed_Joint_Only;
};
