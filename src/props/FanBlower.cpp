/*
 * Tests each staying body against a cone, measured from the body's own position, and pushes those
 * inside it.
 */
#include "props/FanBlower.h"

#include <cmath>

#include "platform/core/Angles.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void FanBlower::onTriggerStay(engine::Collider& other) {
  engine::Ref<engine::Rigidbody> body = other.attachedRigidbody();
  if (!body || body->isKinematic() || reach <= 0) return;
  const engine::Vector3 axis = transform().forward();
  const engine::Vector3 to = body->position() - transform().position();
  const float along = engine::Vector3::dot(to, axis);
  if (along <= 0 || along > reach) return;
  const float distance = to.magnitude();
  // along / distance is the cosine of the angle off the axis. Cosines fall as angles grow, so a
  // smaller one lies outside the cone.
  if (distance > 0 && along / distance < std::cos(halfAngle * engine::kDegToRad)) return;
  // On the axis at 6 m, the defaults give 6 * (1 - 6 / 12) = 3 m/s^2.
  body->addForce(axis * (strength * (1.0f - distance / reach)), engine::ForceMode::Acceleration);
}
