/*
 * Gives one push at the start of a contact; an object without a body is still logged, but no error
 * follows.
 */
#include "props/RoadCrawlerReaction.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

void RoadCrawlerReaction::onCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  engine::GameObject& other = *collision.gameObject;
  engine::Log::info("player is collided" + other.name());
  if (auto* body = other.getComponent<engine::Rigidbody>()) {
    // The body's mass does not matter in this mode; the defaults give {300, 300, 300}.
    body->addForce(hitDirection * static_cast<float>(hitPower), engine::ForceMode::Acceleration);
  }
}
