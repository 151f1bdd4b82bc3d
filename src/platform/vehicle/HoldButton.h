#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/vehicle/TouchPointer.h"

namespace engine {

/// An on-screen pedal or arrow that acts while it is held, not on a click. It is held while any
/// pointer (a finger, the mouse) is held over its graphics (an Image on its object or below) or
/// while code holds it with setHeld (the automation's way in). An inactive or disabled button is
/// never held.
class HoldButton : public Component {
 public:
  /// Returns whether the button is held this frame.
  bool held() const;
  /// Returns whether the button is held, given this frame's TouchPointer::held(); lets a caller
  /// asking several buttons raycast the UI once.
  bool heldWith(const std::vector<TouchPointer::Touch>& touches) const;
  /// Holds or releases the button from code, independently of the pointer.
  void setHeld(bool held) { heldByCode_ = held; }

 private:
  bool heldByCode_ = false;
};

}  // namespace engine
