#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// A collision as one party sees it; every field describes the other party unless named "this".
/// A party is a Rigidbody with all its colliders, or one static collider.
struct Collision {
  /// The other party's collider that touched (the earliest created one if several did).
  Ref<Collider> collider;
  /// The other party's body; null for a static collider.
  Ref<Rigidbody> rigidbody;
  /// The other party's object: the one carrying its body, else the collider's own object.
  Ref<GameObject> gameObject;
  /// The touching points; empty in an exit record.
  std::vector<ContactPoint> contacts;
  /// Velocity of the other party minus this one at the first contact, m/s, estimated from before
  /// the step's contact impulses (the impact speed, not the already-resolved one).
  Vector3 relativeVelocity;
  /// Total contact impulse this party received in the step, N*s.
  Vector3 impulse;

  /// Returns the number of contact points.
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
