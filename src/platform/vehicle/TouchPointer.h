#pragma once

#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

class GameObject;

/// The touches the on-screen controls see: every pointer held this frame (each finger on a touch
/// screen, and the mouse while its button is held), with what it touches.
class TouchPointer {
 public:
  /// One held pointer.
  struct Touch {
    int id;                    // the engine pointer id (Pointer)
    Vector2 position;          // screen pixels, origin lower left
    bool down;                 // pressed this frame
    const GameObject* target;  // the topmost UI target under it; nullptr over none
  };

  /// Returns this frame's held pointers in pressing order. Raycasts the UI once for each, so a
  /// caller asking about several elements takes them once and passes them on. Targets are all
  /// nullptr without a UiEventSystem (the runners install one).
  static std::vector<Touch> held();
  /// Returns whether `target` is `element` or one of its descendants; false for nullptr.
  static bool isOver(const GameObject* target, const GameObject& element);
  /// Returns whether any of `touches` is over `element` or one of its descendants.
  static bool anyOver(const std::vector<Touch>& touches, const GameObject& element);
};

}  // namespace engine
