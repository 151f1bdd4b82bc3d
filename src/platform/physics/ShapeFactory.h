#pragma once

// Internal: turns a Collider's parameters and its object's world scale into a Bullet shape.

#include <memory>

#include <btBulletCollisionCommon.h>

#include "platform/core/Vector3.h"

namespace engine {
class Collider;
}

namespace engine::physics_detail {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;     // null: the collider has no shape (no mesh)
  std::unique_ptr<btTriangleMesh> triangles;   // kept alive for a triangle-mesh shape
  btTransform offset = btTransform::getIdentity();  // shape pose in the collider object's frame
  float volume = 0.0f;                         // m^3, weights the centre of mass
};

class ShapeFactory {
 public:
  /// Builds the shape of `collider` at world scale `scale`. `onBody`: a non-convex mesh logs one
  /// error (remembered in `warned`) and becomes its hull.
  static BuiltShape build(const Collider& collider, Vector3 scale, bool onBody, bool& warned);
};

}  // namespace engine::physics_detail
