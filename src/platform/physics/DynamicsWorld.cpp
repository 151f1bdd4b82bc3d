#include "platform/physics/DynamicsWorld.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "platform/physics/BulletCapacity.h"

namespace engine::physics_detail {

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), config_(config) {}

void DynamicsWorld::releaseSpareMemory() {
  releaseSpareCapacity(m_collisionObjects);  // order kept, so each object's world index holds
  releaseSpareCapacity(m_nonStaticRigidBodies);
  releaseSpareCapacity(m_sortedConstraints);
  releaseSpareCapacity(m_predictiveManifolds);
  // The island manager and the solver's island callback keep only per-step scratch, but Bullet
  // gives no way to free it (the callback's type is private to Bullet). A throwaway world over
  // the same dispatcher and solver builds fresh ones; it takes the old ones with it when it goes.
  DynamicsWorld fresh(m_dispatcher1, m_broadphasePairCache, m_constraintSolver, config_);
  fresh.m_islandManager->setSplitIslands(m_islandManager->getSplitIslands());
  std::swap(m_islandManager, fresh.m_islandManager);
  std::swap(m_solverIslandCallback, fresh.m_solverIslandCallback);
}

}  // namespace engine::physics_detail
