/*
 * Combines a hold from code with the touches over the button; being inactive or disabled overrides
 * both.
 */
#include "platform/vehicle/HoldButton.h"

#include "platform/core/GameObject.h"

namespace engine {

bool HoldButton::held() const { return heldWith(TouchPointer::held()); }

bool HoldButton::heldWith(const std::vector<TouchPointer::Touch>& touches) const {
  if (!isActiveAndEnabled()) return false;
  return heldByCode_ || TouchPointer::anyOver(touches, gameObject());
}

}  // namespace engine
