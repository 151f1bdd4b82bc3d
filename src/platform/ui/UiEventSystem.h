#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace engine {

class GameObject;

/// Routes pointer clicks to the screen UI. A click lands on the topmost raycast-target graphic
/// under the point: canvases by draw order, inside a canvas later siblings over earlier ones and
/// children over parents; only active, enabled graphics with a RectTransform count. It then goes
/// to the click handlers (Button, any PointerClickHandler) of the first object from there up the
/// parents that has an active and enabled one; a handler that refuses it (a non-interactable
/// button) still keeps it from going further. Each frame the engine's pointers are read as well:
/// a press and a release of one pointer (the mouse, each finger) over the same handler make a
/// click, delivered in the render step.
class UiEventSystem : public EngineModule {
 public:
  /// Returns the running engine's event system, adding one when it has none. Hazard: the engine
  /// must not be inside a module call then, so runners and test fixtures install it up front.
  static UiEventSystem& install();

  /// Returns the object of the topmost raycast target under `screenPoint` (pixels, origin lower
  /// left), or nullptr.
  GameObject* raycast(Vector2 screenPoint) const;
  /// Clicks at `screenPoint` now; returns whether a handler took the click.
  bool click(Vector2 screenPoint);
  /// Clicks `object` now as a tap on it would, without looking at what covers it; returns false,
  /// logging nothing, when it is inactive in the hierarchy, no handler is found on it or above, or
  /// every handler refuses (not interactable).
  bool clickObject(GameObject& object);

  /// Returns the handler object the first held press started on (drawn pressed); null when none.
  GameObject* pressedObject() const;
  /// Returns the handler object under the engine's pointer (drawn hovered on the desktop); null
  /// until the pointer has moved, so a headless run hovers nothing.
  /// Walks the UI once a frame and pointer position; the painter asks for every button it draws.
  GameObject* hoveredObject() const;

  /// Returns the button object the keyboard or gamepad focus is on, drawn with a ring; null when
  /// none or while hidden by the pointer.
  GameObject* focusedObject() const { return focusShown_ ? focused_.get() : nullptr; }
  /// Returns the focused object even while the pointer hides its ring; null when none.
  GameObject* focusKeptObject() const { return focused_.get(); }
  /// Moves the focus to `object` (null: none) and shows its ring.
  void setFocus(GameObject* object);

  /// Turns this frame's pointer press and release into a click; a press or a move of the pointer
  /// hides the focus ring until the next setFocus.
  void render() override;

 private:
  static GameObject* handlerObjectFrom(GameObject* object);
  GameObject* handlerObjectAt(Vector2 screenPoint) const;
  static bool deliver(GameObject& handlerObject, Vector2 screenPoint);

  struct Press {
    int pointer;
    Ref<GameObject> object;
  };
  std::vector<Press> presses_;  // one a held pointer that went down on a handler, in pressing order
  bool pointerMoved_ = false;
  struct Hover {
    std::uint64_t frame = ~std::uint64_t{0};
    Vector2 point;
    Ref<GameObject> object;
  };
  mutable Hover hover_;  // hoveredObject()'s answer for this frame and point
  Ref<GameObject> focused_;
  bool focusShown_ = false;
  Vector2 lastPointer_;
};

}  // namespace engine
