#pragma once

#include "platform/core/Vector2.h"

namespace engine {

class GameObject;

/// The single touch the engine models: the pointer while its button is held.
class TouchPointer {
 public:
  /// Returns the pointer position in screen pixels (origin lower left).
  static Vector2 position();
  /// Returns the topmost UI target under the pointer while it is held; nullptr when it is up,
  /// over no target, or there is no UiEventSystem (the runners install one). Raycasts the UI, so
  /// a caller asking about several elements at once takes it once and passes it to isOver.
  static const GameObject* heldTarget();
  /// Returns whether `target` is `element` or one of its descendants; false for nullptr.
  static bool isOver(const GameObject* target, const GameObject& element);
  /// Returns whether the pointer went down this frame and the topmost UI target under it is
  /// `element` or one of its descendants; false without a UiEventSystem.
  static bool wentDownOver(const GameObject& element);

 private:
  static const GameObject* topmost();
};

}  // namespace engine
