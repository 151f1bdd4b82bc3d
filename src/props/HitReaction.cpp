/*
 * Answers a touch by a tagged object with a push on that object, on this one, or on both, as the
 * two flags choose. The engine callbacks filter by tag and pass on to the showReaction overload
 * for their argument; both overloads end in pushSelf when the obstacle is to move. showReaction
 * does not test the tag itself, so a direct call pushes whatever it is given.
 */
#include "props/HitReaction.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace {

// The direction's length counts too: {10, 10, 10} with factor 30 gives {300, 300, 300}.
engine::Vector3 scaled(engine::Vector3 direction, int factor) {
  return direction * static_cast<float>(factor);
}

}  // namespace

void HitReaction::awake() {
  // A body already on the object is kept; pushSelf looks for it here later.
  if (!gameObject().getComponent<engine::Rigidbody>()) {
    gameObject().addComponent<engine::Rigidbody>();
  }
}

void HitReaction::showReaction(const engine::Collision& other) {
  if (PlayerShowReaction) {
    // A collision without an object ends in the same error line as an object without a body.
    auto* body = other.gameObject ? other.gameObject->getComponent<engine::Rigidbody>() : nullptr;
    if (body) {
      engine::Log::info("Applying Force to player");
      body->addForce(scaled(playerHitDirection, playerHitForce), engine::ForceMode::Impulse);
      // The default torque direction is zero, so no spin results until it is set, whatever the
      // factor.
      body->addTorque(scaled(playerHitTorqueDirection, playerHitTorque),
                      engine::ForceMode::Impulse);
    } else {
      engine::Log::error("Rigid Body Not Found In Player");
    }
  }
  if (ObjectShowReaction) pushSelf();
}

void HitReaction::showReaction(engine::Collider& other) {
  if (PlayerShowReaction) {
    if (auto* body = other.gameObject().getComponent<engine::Rigidbody>()) {
      body->addForce(scaled(playerHitDirection, playerHitForce), engine::ForceMode::Force);
    } else {
      engine::Log::error("Rigid Body Not Found In Player");
    }
  }
  if (ObjectShowReaction) {
    engine::Log::info("collided object name is : " + gameObject().name());
    pushSelf();
  }
}

void HitReaction::onCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->compareTag(PlayerTag)) {
    showReaction(collision);
  }
}

void HitReaction::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(PlayerTag)) showReaction(other);
}

void HitReaction::pushSelf() {
  if (auto* body = gameObject().getComponent<engine::Rigidbody>()) {
    // Acceleration mode leaves the mass out, so a heavy obstacle gains as much speed as a light
    // one.
    body->addForce(scaled(objectHitDirection, objectHitForce), engine::ForceMode::Acceleration);
  } else {
    engine::Log::error("Rigid Body Not Found In Object");
  }
}
