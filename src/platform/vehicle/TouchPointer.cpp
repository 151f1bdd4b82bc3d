/*
 * Lists the held pointers with the UI object under each and tests those targets against a control.
 * Callers pass one list to several tests, so asking about more controls costs no more raycasts.
 */
#include "platform/vehicle/TouchPointer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/UiEventSystem.h"

namespace engine {

std::vector<TouchPointer::Touch> TouchPointer::held() {
  const UiEventSystem* events = Engine::current().module<UiEventSystem>();
  std::vector<Touch> touches;
  for (const Pointer& p : Engine::current().input().pointers()) {
    // Skipped before the raycast, so pointers that are not held cost none.
    if (!p.held) continue;
    touches.push_back({p.id, p.position, p.down, events ? events->raycast(p.position) : nullptr});
  }
  return touches;
}

bool TouchPointer::isOver(const GameObject* target, const GameObject& element) {
  // The target may be a graphic below the control, so its ancestry is tested, not just equality.
  return target && target->transform().isChildOf(element.transform());
}

bool TouchPointer::anyOver(const std::vector<Touch>& touches, const GameObject& element) {
  return std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return isOver(t.target, element); });
}

}  // namespace engine
