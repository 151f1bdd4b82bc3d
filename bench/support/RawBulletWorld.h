#pragma once

#include <btBulletDynamicsCommon.h>

/// A plain Bullet dynamics world of the default parts: what the benches' raw baselines step.
/// Bodies a user adds must be removed before it goes (a derived struct's members are).
struct RawBulletWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};
