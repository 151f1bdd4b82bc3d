#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Ravelin::Utilities {

/// Relays every collider entering, staying in or leaving this object's trigger volume to scene
/// events, with one info line each ("Trigger Enter", "Trigger Stay", "Trigger Exit").
class TriggerHandler : public engine::Component {
 public:
  std::string comparingTag;  // shown in the scene; every collider fires regardless of its tag
  engine::SceneEvent TriggerEnterEvent;
  engine::SceneEvent TriggerStayEvent;  // once per physics step and collider inside
  engine::SceneEvent TriggerExitEvent;

  /// Logs "Trigger Enter" and fires TriggerEnterEvent.
  void onTriggerEnter(engine::Collider& other) override;
  /// Logs "Trigger Stay" and fires TriggerStayEvent.
  void onTriggerStay(engine::Collider& other) override;
  /// Logs "Trigger Exit" and fires TriggerExitEvent.
  void onTriggerExit(engine::Collider& other) override;
};

}  // namespace Ravelin::Utilities
