#pragma once

#include "platform/core/Vector2.h"

namespace engine {

class GameObject;

/// The single touch the engine models: the pointer while its button is held.
class TouchPointer {
 public:
  /// Returns the pointer position in screen pixels (origin lower left).
  static Vector2 position();
  /// Returns whether the pointer is held and the topmost UI target under it is `element` or one
  /// of its descendants. Needs the UiEventSystem the runners install; without one, false.
  static bool isHeldOver(const GameObject& element);
  /// Returns whether the pointer went down this frame over `element` (as isHeldOver).
  static bool wentDownOver(const GameObject& element);
};

}  // namespace engine
