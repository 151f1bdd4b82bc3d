/*
 * Passes trigger and collision entries through one shared routine, relay, so both kinds follow the
 * same rules. Each callback packs its own fields into a Half, and relay checks the gate and tag,
 * closes the gate, fires the event, then schedules the destructions and the re-arm. The two gates
 * are separate, so using up one leaves the other armed.
 */
#include "physics/CollisionAndTriggerHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace Ravelin::Utilities {

engine::Routine CollisionAndTriggerHandler::resetTriggerBool(float delay) {
  co_await engine::waitSeconds(delay);
  isTriggerToBeCalled = true;
}

engine::Routine CollisionAndTriggerHandler::resetCollisionBool(float delay) {
  co_await engine::waitSeconds(delay);
  isCollisionToBeCalled = true;
}

void CollisionAndTriggerHandler::onTriggerEnter(engine::Collider& other) {
  relay(triggerHalf(), other.gameObject());
}

void CollisionAndTriggerHandler::onCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) relay(collisionHalf(), *collision.gameObject);
}

// The gate and event are references, so relay closes the real member. The flags and delays are
// copies taken before the event runs; an event that changes them affects the next entry, not this
// one.
CollisionAndTriggerHandler::Half CollisionAndTriggerHandler::triggerHalf() {
  return {isTriggerToBeCalled,
          "Trigger Called",
          triggerCallBack,
          isTriggeredObjectDestroyAfterTrigger,
          triggeredObjectDestroyAfterTriggerTime,
          isScriptedObjectDestroyAfterTrigger,
          scriptedObjectDestroyAfterTriggerTime,
          isResetAfterTrigger,
          resetAfterTriggerTime,
          &CollisionAndTriggerHandler::resetTriggerBool};
}

CollisionAndTriggerHandler::Half CollisionAndTriggerHandler::collisionHalf() {
  return {isCollisionToBeCalled,
          "Collision called",
          collisionCallBack,
          isCollidedObjectDestroyAfterCollision,
          collidedObjectDestroyAfterColliderTime,
          isScriptedObjectDestroyAfterCollision,
          scriptedObjectDestroyAfterColliderTime,
          isResetAfterCollision,
          resetAfterCollisionTime,
          &CollisionAndTriggerHandler::resetCollisionBool};
}

void CollisionAndTriggerHandler::relay(const Half& half, engine::GameObject& other) {
  // An object with the wrong tag leaves the gate open, so it does not use up the shot.
  if (!half.gate || !other.compareTag(comparingTag)) return;
  engine::Log::info(half.line);
  // Closed before the event runs, so an entry the event itself causes is ignored.
  half.gate = false;
  // Held as a Ref because the event may destroy the other object; the test after the event then
  // skips a second destroy.
  const engine::Ref<engine::GameObject> otherRef(other);
  half.callBack.invoke();
  if (half.destroyOther && otherRef) engine::destroy(otherRef, half.destroyOtherDelay);
  if (half.destroySelf) engine::destroy(engine::Ref<engine::GameObject>(gameObject()),
                                        half.destroySelfDelay);
  // An event that deactivated this object has already cancelled the re-arm it would own.
  if (half.reset && gameObject().activeInHierarchy()) {
    // The re-arm delay starts now, alongside the destroy delays and not after them.
    startRoutine((this->*half.rearm)(half.resetDelay));
  }
}

}  // namespace Ravelin::Utilities
