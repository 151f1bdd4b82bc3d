#include "platform/vehicle/VehicleRaycaster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BulletAccess.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine::vehicle_detail {
namespace {

// The scene object a Bullet object stands for; null for objects of no scene.
const GameObject* sceneObjectOf(const btCollisionObject* object) {
  if (const Rigidbody* body = rigidbodyOf(object)) return &body->gameObject();
  if (const Collider* collider = colliderOf(object, 0)) return &collider->gameObject();
  return nullptr;
}

class GroundOnly : public btCollisionWorld::ClosestRayResultCallback {
 public:
  GroundOnly(const btVector3& from, const btVector3& to, const Transform& vehicle)
      : ClosestRayResultCallback(from, to), vehicle_(vehicle) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!object->hasContactResponse()) return false;
    const GameObject* owner = sceneObjectOf(object);
    return !owner || !owner->transform().isChildOf(vehicle_);
  }

 private:
  const Transform& vehicle_;
};

}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to,
                                btVehicleRaycasterResult& result) {
  if (!world_ || !vehicle_) return nullptr;
  GroundOnly ray(from, to, *vehicle_);
  // The default sub-simplex cast loses centimetres against big boxes (a 2 km ground slab),
  // enough to lift wheels off the ground; the GJK cast stays exact.
  ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  world_->rayTest(from, to, ray);
  hits_.push_back(ray.hasHit() ? ray.m_collisionObject : nullptr);
  if (!ray.hasHit()) return nullptr;
  result.m_hitPointInWorld = ray.m_hitPointWorld;
  result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
  result.m_distFraction = ray.m_closestHitFraction;
  return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

}  // namespace engine::vehicle_detail
