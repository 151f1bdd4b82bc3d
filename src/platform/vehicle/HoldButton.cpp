#include "platform/vehicle/HoldButton.h"

#include "platform/core/GameObject.h"
#include "platform/vehicle/TouchPointer.h"

namespace engine {

bool HoldButton::held() const {
  if (!isActiveAndEnabled()) return false;
  return heldByCode_ || TouchPointer::isHeldOver(gameObject());
}

}  // namespace engine
