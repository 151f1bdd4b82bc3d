#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

namespace engine {

/// A sphere; its radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  /// Returns the centre in local metres.
  Vector3 center() const { return center_; }
  /// Moves the centre (local metres).
  void setCenter(Vector3 local);
  /// Returns the radius in local metres (default 0.5).
  float radius() const { return radius_; }
  /// Sets the radius in local metres; negative values log an error and are ignored.
  void setRadius(float metres);

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
