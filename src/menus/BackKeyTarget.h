#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Ravelin {

/// Marks a dialog or panel the back key closes while it is open. The back handler gives a press
/// to the topmost open target (docs/back-key-and-pausing.md) and opens the exit dialog only when there is none.
class BackKeyTarget : public engine::Component {
 public:
  /// What the target's own close, No or Not now button does. Left empty, the target has no close
  /// action: it stays, and the back key does nothing while it is on top.
  engine::SceneEvent onBack;

  /// Returns the open target drawn over every other one: by its root canvas's draw order, then
  /// later in the hierarchy over earlier; null when none is open.
  static BackKeyTarget* topmost();
};

}  // namespace Ravelin
