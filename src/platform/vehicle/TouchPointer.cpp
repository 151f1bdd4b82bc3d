#include "platform/vehicle/TouchPointer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/UiEventSystem.h"

namespace engine {

Vector2 TouchPointer::position() {
  const Vector3 p = Input::mousePosition();
  return {p.x, p.y};
}

const GameObject* TouchPointer::topmost() {
  const UiEventSystem* events = Engine::current().module<UiEventSystem>();
  return events ? events->raycast(position()) : nullptr;
}

const GameObject* TouchPointer::heldTarget() { return Input::getMouseButton() ? topmost() : nullptr; }

bool TouchPointer::isOver(const GameObject* target, const GameObject& element) {
  return target && target->transform().isChildOf(element.transform());
}

bool TouchPointer::wentDownOver(const GameObject& element) {
  return Engine::current().input().pointerDown() && isOver(topmost(), element);
}

}  // namespace engine
