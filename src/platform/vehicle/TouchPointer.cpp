#include "platform/vehicle/TouchPointer.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/UiEventSystem.h"

namespace engine {
namespace {

bool topmostIsWithin(const GameObject& element) {
  const UiEventSystem* events = Engine::current().module<UiEventSystem>();
  if (!events) return false;
  const GameObject* top = events->raycast(TouchPointer::position());
  return top && top->transform().isChildOf(element.transform());
}

}  // namespace

Vector2 TouchPointer::position() {
  const Vector3 p = Input::mousePosition();
  return {p.x, p.y};
}

bool TouchPointer::isHeldOver(const GameObject& element) {
  return Input::getMouseButton() && topmostIsWithin(element);
}

bool TouchPointer::wentDownOver(const GameObject& element) {
  return Engine::current().input().pointerDown() && topmostIsWithin(element);
}

}  // namespace engine
