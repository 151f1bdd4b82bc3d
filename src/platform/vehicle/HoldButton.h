#pragma once

#include "platform/core/Component.h"

namespace engine {

/// An on-screen pedal or arrow that acts while it is held, not on a click. It is held while the
/// pointer is held over its graphics (an Image on its object or below) or while code holds it
/// with setHeld (the automation's way in). An inactive or disabled button is never held.
class HoldButton : public Component {
 public:
  /// Returns whether the button is held this frame.
  bool held() const;
  /// Returns whether the button is held, given the pointer's TouchPointer::heldTarget(); lets a
  /// caller asking several buttons raycast the UI once.
  bool heldWithPointerOn(const GameObject* pointerTarget) const;
  /// Holds or releases the button from code, independently of the pointer.
  void setHeld(bool held) { heldByCode_ = held; }

 private:
  bool heldByCode_ = false;
};

}  // namespace engine
