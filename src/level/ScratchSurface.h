#pragma once

#include "platform/core/Component.h"

/// Marks a solid thing the player's vehicle must not touch: a contact with it is a scratch
/// (ScratchCounter). Sits on the object a Collision names: a body's object, else the static
/// collider's own. Whatever carries none (the ground, ramps, checkpoint gates, the bay, the gate
/// and the wall a level asks to ram, the vehicle's own parts) never counts.
class ScratchSurface : public engine::Component {
 public:
  enum class Kind { Cone, Barrier, ParkedCar, Wall, Obstacle };

  Kind kind = Kind::Obstacle;
};
