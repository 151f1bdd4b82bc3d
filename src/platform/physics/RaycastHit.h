#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

/// What a ray struck.
struct RaycastHit {
  Vector3 point;          // world metres
  Vector3 normal;         // unit surface normal at the point
  float distance = 0.0f;  // metres from the ray's origin
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // null for a static collider
};

}  // namespace engine
