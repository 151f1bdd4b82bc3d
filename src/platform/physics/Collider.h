#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Bounds.h"

namespace engine {

class Rigidbody;

namespace physics_detail {
class Simulation;
struct ColliderRecord;
}  // namespace physics_detail

/// Base of every collision shape. A collider belongs to the nearest enabled Rigidbody on its own
/// object or an ancestor; with none it is static. Disabling it (setEnabled) takes it out of the
/// world and ends its trigger overlaps with exit notifications. Shapes scale with the object's
/// world scale (non-uniform scale under a rotated parent is approximated, never skewed).
class Collider : public Component {
 public:
  ~Collider() override;

  /// Returns whether the collider only reports overlaps and never pushes.
  bool isTrigger() const { return isTrigger_; }
  /// Makes the collider a trigger volume or a solid.
  void setIsTrigger(bool trigger);
  /// Returns the body this collider moves with; null when static.
  Ref<Rigidbody> attachedRigidbody() const;
  /// Returns the world box around the shape; zero-sized at the object when not in the world.
  Bounds bounds() const;
  /// Returns an id that grows with creation order; notifications are sorted by it.
  std::uint64_t creationId() const { return creationId_; }

  void onEnable() override;
  void onDisable() override;

 protected:
  Collider();
  /// Tells the world the shape's parameters changed; it rebuilds before the next step.
  void shapeChanged();
  /// Returns whether `value` is 0 or more; else logs that the `type`'s `what` must not be
  /// negative and will be ignored.
  bool checkNotNegative(float value, const char* type, const char* what) const;

 private:
  friend class physics_detail::Simulation;

  physics_detail::Simulation* sim_ = nullptr;
  physics_detail::ColliderRecord* record_ = nullptr;
  std::uint64_t creationId_;
  bool isTrigger_ = false;
};

}  // namespace engine
