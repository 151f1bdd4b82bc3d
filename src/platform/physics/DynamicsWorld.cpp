#include "platform/physics/DynamicsWorld.h"

#include <utility>

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

#include "platform/physics/BulletCapacity.h"
#include "platform/physics/LayeredBroadphase.h"

namespace engine::physics_detail {

DynamicsWorld::DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                             btConstraintSolver* solver, btCollisionConfiguration* config)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), config_(config) {}

void DynamicsWorld::addRigidBody(btRigidBody* body) {
  btDiscreteDynamicsWorld::addRigidBody(body);
  noteAdded(body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
  noteAdded(body);
}

void DynamicsWorld::noteAdded(btRigidBody* body) {
  const int last = m_nonStaticRigidBodies.size() - 1;
  if (last >= 0 && m_nonStaticRigidBodies[last] == body) movingIndex_[body] = last;
}

void DynamicsWorld::removeRigidBody(btRigidBody* body) {
  auto it = movingIndex_.find(body);
  if (it != movingIndex_.end()) {
    // What btAlignedObjectArray::remove does once it has found the body: the last takes its place.
    const int index = it->second;
    const int last = m_nonStaticRigidBodies.size() - 1;
    movingIndex_.erase(it);
    if (index != last) {
      m_nonStaticRigidBodies.swap(index, last);
      movingIndex_[m_nonStaticRigidBodies[index]] = index;
    }
    m_nonStaticRigidBodies.pop_back();
  }
  btCollisionWorld::removeCollisionObject(body);
}

void DynamicsWorld::removeAllObjects(LayeredBroadphase& broadphase) {
  broadphase.destroyAllProxies(m_collisionObjects, m_dispatcher1);
  for (int i = 0; i < m_collisionObjects.size(); ++i) m_collisionObjects[i]->setWorldArrayIndex(-1);
  m_collisionObjects.clear();
  m_nonStaticRigidBodies.clear();
  movingIndex_.clear();
}

void DynamicsWorld::releaseSpareMemory() {
  movingIndex_.rehash(0);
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
