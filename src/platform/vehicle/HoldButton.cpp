#include "platform/vehicle/HoldButton.h"

#include "platform/core/GameObject.h"
#include "platform/vehicle/TouchPointer.h"

namespace engine {

bool HoldButton::held() const { return heldWithPointerOn(TouchPointer::heldTarget()); }

bool HoldButton::heldWithPointerOn(const GameObject* pointerTarget) const {
  if (!isActiveAndEnabled()) return false;
  return heldByCode_ || TouchPointer::isOver(pointerTarget, gameObject());
}

}  // namespace engine
