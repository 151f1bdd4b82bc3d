#pragma once

// Internal: the wheels' ground probe.

#include <vector>

#include <btBulletDynamicsCommon.h>

namespace engine {

class Transform;

namespace vehicle_detail {

/// Casts the suspension rays of one vehicle. It skips the vehicle's own body and any body or
/// collider on its objects (parts on joints too), and triggers, which Bullet's stock raycaster
/// would stand the wheels on.
class VehicleRaycaster : public btVehicleRaycaster {
 public:
  /// Points the probe at the world to search and the vehicle to leave out; call before each
  /// vehicle update.
  void aim(btCollisionWorld& world, const Transform& vehicle) {
    world_ = &world;
    vehicle_ = &vehicle;
    hits_.clear();
  }
  /// Returns what the `i`-th ray since aim() hit (Bullet casts one per wheel, in wheel order);
  /// null for a miss or an `i` not cast.
  const btCollisionObject* hit(int i) const {
    return i >= 0 && i < static_cast<int>(hits_.size()) ? hits_[static_cast<std::size_t>(i)] : nullptr;
  }

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

 private:
  btCollisionWorld* world_ = nullptr;
  const Transform* vehicle_ = nullptr;
  std::vector<const btCollisionObject*> hits_;
};

}  // namespace vehicle_detail
}  // namespace engine
