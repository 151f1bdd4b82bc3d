/*
 * Turns the three trigger callbacks into scene events: each logs first, then invokes its event,
 * without passing the collider on to listeners.
 */
#include "physics/TriggerHandler.h"

#include "platform/core/Log.h"

namespace Ravelin::Utilities {

void TriggerHandler::onTriggerEnter(engine::Collider&) {
  engine::Log::info("Trigger Enter");
  TriggerEnterEvent.invoke();
}

void TriggerHandler::onTriggerStay(engine::Collider&) {
  engine::Log::info("Trigger Stay");
  TriggerStayEvent.invoke();
}

void TriggerHandler::onTriggerExit(engine::Collider&) {
  engine::Log::info("Trigger Exit");
  TriggerExitEvent.invoke();
}

}  // namespace Ravelin::Utilities
