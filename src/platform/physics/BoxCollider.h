#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

namespace engine {

/// A box. Added to an object whose MeshFilter has a mesh, before any size is set, it fits that
/// mesh's bounds. Sizes below 1 cm are raised to 1 cm (a flat box can't be simulated).
class BoxCollider : public Collider {
 public:
  /// Returns the box centre in the object's local space, metres.
  Vector3 center() const { return center_; }
  /// Moves the box centre (local metres).
  void setCenter(Vector3 local);
  /// Returns the full size in local metres (default 1 x 1 x 1).
  Vector3 size() const { return size_; }
  /// Sets the full size in local metres; negative components log an error and are ignored.
  void setSize(Vector3 size);

  void awake() override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::one();
  bool sizeSet_ = false;
};

}  // namespace engine
