/*
 * Reaches Bullet's protected manifold array through inheritance and hands it to the shared
 * capacity helper.
 */
#include "platform/physics/CollisionDispatcher.h"

#include "platform/physics/BulletCapacity.h"

namespace engine::physics_detail {

void CollisionDispatcher::releaseSpareMemory() { releaseSpareCapacity(m_manifoldsPtr); }

}  // namespace engine::physics_detail
