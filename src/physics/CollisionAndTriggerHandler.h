#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace Ravelin::Utilities {

/// A one-shot relay filtered by tag, with independent collision and trigger halves. An armed half
/// fires its event once for an object tagged comparingTag, closes its gate first, may destroy
/// either object after a delay and may re-arm itself after another; all delays are scaled seconds.
/// A pending re-arm is lost when this object is destroyed or deactivated.
class CollisionAndTriggerHandler : public engine::Component {
 public:
  std::string comparingTag;  // tag the other object must carry

  bool isCollisionToBeCalled = false;  // collision gate
  bool isScriptedObjectDestroyAfterCollision = false;
  float scriptedObjectDestroyAfterColliderTime = 0.0f;  // seconds
  bool isCollidedObjectDestroyAfterCollision = false;
  float collidedObjectDestroyAfterColliderTime = 0.0f;  // seconds
  bool isResetAfterCollision = false;
  float resetAfterCollisionTime = 0.0f;  // seconds
  engine::SceneEvent collisionCallBack;

  bool isTriggerToBeCalled = false;  // trigger gate
  bool isScriptedObjectDestroyAfterTrigger = false;
  float scriptedObjectDestroyAfterTriggerTime = 0.0f;  // seconds
  bool isTriggeredObjectDestroyAfterTrigger = false;
  float triggeredObjectDestroyAfterTriggerTime = 0.0f;  // seconds
  bool isResetAfterTrigger = false;
  float resetAfterTriggerTime = 0.0f;  // seconds
  engine::SceneEvent triggerCallBack;

  /// Returns the routine that waits `delay` scaled seconds, then re-arms the trigger gate.
  engine::Routine resetTriggerBool(float delay);
  /// Returns the routine that waits `delay` scaled seconds, then re-arms the collision gate.
  engine::Routine resetCollisionBool(float delay);

  /// Fires the trigger half for an entering object tagged comparingTag.
  void onTriggerEnter(engine::Collider& other) override;
  /// Fires the collision half for a colliding object tagged comparingTag.
  void onCollisionEnter(const engine::Collision& collision) override;

 private:
  // One half of the relay, seen through the fields it uses.
  struct Half {
    bool& gate;
    const char* line;
    const engine::SceneEvent& callBack;
    bool destroyOther;
    float destroyOtherDelay;
    bool destroySelf;
    float destroySelfDelay;
    bool reset;
    float resetDelay;
    engine::Routine (CollisionAndTriggerHandler::*rearm)(float);
  };
  Half triggerHalf();
  Half collisionHalf();
  void relay(const Half& half, engine::GameObject& other);
};

}  // namespace Ravelin::Utilities
