#pragma once

// Internal: the Bullet side of one enabled Rigidbody.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace engine::physics_detail {

struct ColliderRecord;
struct JointRecord;
struct BodyRecord;

/// Bullet calls setWorldTransform only for awake dynamic bodies; that is how a step learns which
/// Transforms to write back without visiting the sleeping ones.
class BodyMotionState : public btMotionState {
 public:
  BodyMotionState(BodyRecord& record, std::vector<BodyRecord*>& moved)
      : record_(record), moved_(moved) {}
  void getWorldTransform(btTransform& out) const override { out = pose; }
  void setWorldTransform(const btTransform& in) override;

  btTransform pose = btTransform::getIdentity();  // centre-of-mass frame in world space

 private:
  BodyRecord& record_;
  std::vector<BodyRecord*>& moved_;
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  std::uint64_t id = 0;
  std::unique_ptr<BodyMotionState> motion;
  std::unique_ptr<btRigidBody> body;
  // The shape in use: the single solid's own shape, this compound, or the shared empty shape.
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderRecord*> members;   // every enabled collider that moves with the body
  std::vector<ColliderRecord*> children;  // as built: compound child i (or the single shape)
  std::vector<ColliderRecord*> triggers;  // as built: trigger members, each with its own object
  std::vector<JointRecord*> joints;       // constraints that use this body
  btTransform principal = btTransform::getIdentity();  // centre-of-mass frame in the object frame
  btVector3 unitInertia{1, 1, 1};                       // principal inertia per kg
  std::uint64_t stamp = 0;  // Transform chain stamp when Bullet and Transform last agreed
  Vector3 scale{1, 1, 1};   // world scale of the body's object when built
  int layer = 0;
  int depth = 0;            // number of ancestors
  bool nested = false;      // an ancestor carries a body too
  bool dirty = true;        // shape or mass needs a rebuild
  bool inWorld = false;
  bool moved = false;       // in the moved list this step
  bool queued = false;      // in Simulation's dirty list
  std::size_t queuedAt = 0;  // its place there while queued
  bool kinematic = false;   // as built
  std::size_t index = 0;    // position in Simulation::bodies_

  /// Returns the object's world pose for the centre-of-mass pose `centre`.
  btTransform objectPose(const btTransform& centre) const { return centre * principal.inverse(); }
  /// Returns the object's world pose as Bullet last placed the body.
  btTransform objectPose() const { return objectPose(body->getWorldTransform()); }
};

inline void BodyMotionState::setWorldTransform(const btTransform& in) {
  pose = in;
  if (!record_.moved) {
    record_.moved = true;
    moved_.push_back(&record_);
  }
}

}  // namespace engine::physics_detail
