#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

namespace engine {

/// A capsule: a cylinder with hemispherical ends along one local axis.
class CapsuleCollider : public Collider {
 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };

  /// Returns the centre in local metres.
  Vector3 center() const { return center_; }
  /// Moves the centre (local metres).
  void setCenter(Vector3 local);
  /// Returns the radius in local metres (default 0.5).
  float radius() const { return radius_; }
  /// Sets the radius; negative values log an error and are ignored.
  void setRadius(float metres);
  /// Returns the total height, ends included, in local metres (default 2).
  float height() const { return height_; }
  /// Sets the total height; below twice the radius the capsule is a sphere. Negative: error.
  void setHeight(float metres);
  /// Returns the local axis the capsule runs along (default Y).
  Direction direction() const { return direction_; }
  /// Sets the axis the capsule runs along.
  void setDirection(Direction axis);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Direction direction_ = Direction::Y;
};

}  // namespace engine
