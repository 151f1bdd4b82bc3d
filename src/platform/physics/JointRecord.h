#pragma once

// Internal: the Bullet side of one enabled Joint.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace engine {
class Joint;
class Rigidbody;
}

namespace engine::physics_detail {

struct BodyRecord;

struct JointRecord {
  Joint* joint = nullptr;
  std::uint64_t id = 0;
  std::unique_ptr<btTypedConstraint> constraint;
  btJointFeedback feedback;
  BodyRecord* a = nullptr;  // the joint's own body
  BodyRecord* b = nullptr;  // the connected body; null: the world
  // Anchor frames in each object's frame (world frame for the world), fixed when first anchored
  // so a body rebuild never re-anchors the joint.
  btTransform frameInA = btTransform::getIdentity();
  btTransform frameInB = btTransform::getIdentity();
  bool anchored = false;
  bool anchoredToWorld = false;
  Ref<Rigidbody> anchoredTo;  // the body frameInB belongs to
  bool broken = false;        // waits to be destroyed; never rebuilt
  bool queued = false;        // in Simulation's dirty list
  std::size_t queuedAt = 0;  // its place there while queued
  bool dirty = true;
  bool warned = false;
  Vector3 lastForce;
  Vector3 lastTorque;
  std::size_t index = 0;  // position in Simulation::joints_
};

}  // namespace engine::physics_detail
