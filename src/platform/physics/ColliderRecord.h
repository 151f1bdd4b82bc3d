#pragma once

// Internal: the Bullet side of one enabled Collider.

#include <cstddef>
#include <cstdint>
#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/core/Vector3.h"

namespace engine {
class Collider;
}

namespace engine::physics_detail {

struct BodyRecord;

struct ColliderRecord {
  Collider* collider = nullptr;
  std::uint64_t id = 0;
  BodyRecord* body = nullptr;  // the body it moves with; null when static
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;   // vertex store of a triangle-mesh shape
  std::unique_ptr<btCollisionObject> object;   // own object: static colliders and triggers
  btTransform offset = btTransform::getIdentity();  // shape pose in the collider object's frame
  btTransform local = btTransform::getIdentity();   // attached: shape pose in the body's object frame
  float volume = 0.0f;         // m^3 of the built shape
  Vector3 scale{1, 1, 1};      // world scale the shape was built with
  std::uint64_t stamp = 0;     // static: whole chain; attached: chain below the body
  std::uint32_t meshVersion = 0;
  int layer = 0;
  bool trigger = false;        // isTrigger when last built
  bool dirty = true;           // shape needs a rebuild
  bool inWorld = false;        // own object is in the Bullet world
  bool warnedConcave = false;
  bool queued = false;         // in Simulation's dirty list
  std::size_t queuedAt = 0;  // its place there while queued
  std::size_t index = 0;       // position in Simulation::colliders_
  std::size_t staticIndex = SIZE_MAX;  // position in Simulation::statics_
  std::size_t meshIndex = SIZE_MAX;    // position in Simulation::meshColliders_
};

}  // namespace engine::physics_detail
