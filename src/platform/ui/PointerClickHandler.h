#pragma once

#include "platform/core/Vector2.h"

namespace engine {

/// Receives pointer clicks routed by the UiEventSystem. A component takes clicks by deriving from
/// this as well as from Component; a click on a raycast target goes to the handlers of the first
/// object, from the target up its parents, that has an active and enabled one.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  /// Hook: a click reached this handler's object; `screenPoint` in pixels (origin lower left).
  virtual void onPointerClick(Vector2 screenPoint) = 0;
  /// Returns whether the handler takes clicks now; a handler that says no still stops the click
  /// from going further (a disabled button is still in the way).
  virtual bool acceptsClicks() const { return true; }
};

}  // namespace engine
