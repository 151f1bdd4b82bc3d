#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {

class Collider;

/// One point where two colliders touch, seen from the party that receives it.
struct ContactPoint {
  Vector3 point;            // world metres, midway between the two surfaces
  Vector3 normal;           // unit, from the other party towards this one
  float separation = 0.0f;  // metres; negative while the surfaces overlap
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

}  // namespace engine
