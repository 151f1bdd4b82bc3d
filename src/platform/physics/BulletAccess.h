#pragma once

// Internal access to the Bullet objects behind the physics components, for packages built
// directly on Bullet (the vehicle). Game code uses Rigidbody, Collider and Physics instead.

#include <btBulletDynamicsCommon.h>

namespace engine {

class Collider;
class Engine;
class Rigidbody;

namespace physics_detail {
class Simulation;
}  // namespace physics_detail

/// Returns the Bullet body of `body`, building it and putting it in the world first if needed;
/// null while the component is disabled or its object inactive. The pointer stays valid while
/// the body stays enabled (a rebuild after a mass or collider change keeps the same object).
btRigidBody* bulletBody(Rigidbody& body);
/// Returns the engine's simulation, installing the physics module on first use.
physics_detail::Simulation& simulationOf(Engine& engine);
/// Returns the Rigidbody a Bullet object belongs to; null for static colliders and foreign objects.
Rigidbody* rigidbodyOf(const btCollisionObject* object);
/// Returns the collider a ray or contact hit on a Bullet object; `childIndex` picks the collider
/// of a compound body (a ray result's m_localShapeInfo->m_triangleIndex, a contact's m_index).
Collider* colliderOf(const btCollisionObject* object, int childIndex);

}  // namespace engine
