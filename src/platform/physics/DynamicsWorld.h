#pragma once

// Internal: the run's Bullet world. Its arrays and per-step scratch only grow, so a burst of
// thousands of bodies would hold their memory for the rest of the run; this one can give it back.
// The world object itself stays for the run: packages hold pointers to it.

#include <btBulletDynamicsCommon.h>

namespace engine::physics_detail {

class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                btConstraintSolver* solver, btCollisionConfiguration* config);

  /// Shrinks the object lists that are mostly empty and drops the island and solver-batch
  /// scratch. Call between steps, after setting the solver the next steps use.
  void releaseSpareMemory();

 private:
  btCollisionConfiguration* config_;
};

}  // namespace engine::physics_detail
