#pragma once

// Internal: the run's Bullet world. Its arrays and per-step scratch only grow, so a burst of
// thousands of bodies would hold their memory for the rest of the run; this one can give it back.
// The world object itself stays for the run: packages hold pointers to it. It also takes a
// moving body out of its list in constant time (Bullet searches the list), so removing thousands
// of bodies at once is linear in their number; the list's order comes out as Bullet's would.

#include <unordered_map>

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

class LayeredBroadphase;

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* config);

  void addRigidBody(btRigidBody* body) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;

  /// Takes every collision object out at once, with their broadphase proxies and pairs (the
  /// broadphase must be `broadphase`); constraints and actions stay.
  void removeAllObjects(LayeredBroadphase& broadphase);
  /// Shrinks the object lists that are mostly empty and drops the island and solver-batch
  /// scratch. Call between steps, after setting the solver the next steps use.
  void releaseSpareMemory();

 private:
  // Files the body's place in m_nonStaticRigidBodies if Bullet just appended it there.
  void noteAdded(btRigidBody* body);

  btCollisionConfiguration* config_;
  std::unordered_map<const btRigidBody*, int> movingIndex_;  // place in m_nonStaticRigidBodies
};

}  // namespace engine::physics_detail
