#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Ravelin {

/// Moves the keyboard and gamepad focus between the buttons of the screen and presses the
/// focused one as a tap would (docs/desktop.md). While a dialog or panel is open only its
/// buttons take the focus; during a drive the arrows steer and the focus stays where it is.
class MenuNavigator : public engine::Component {
 public:
  /// Applies this frame's navigation key, if any.
  void update() override;

  /// Returns the object whose buttons take the focus now: the topmost open dialog or panel, or
  /// null for every canvas.
  static engine::GameObject* focusScope();
  /// Returns whether navigation keys move the focus now: always, except during a drive.
  static bool navigates();
};

}  // namespace Ravelin
