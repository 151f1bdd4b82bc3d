#pragma once

#include <vector>

#include "platform/core/Input.h"
#include "platform/ui/Rect.h"

namespace engine {

class GameObject;

/// What a navigation key asks of the menu focus.
enum class NavigationMove { None, Up, Down, Left, Right, Next, Previous, Press };

/// Returns the move of this frame's keys: the arrows (a gamepad's d-pad) step, Tab goes to the
/// next button and Shift+Tab to the previous, Return (a gamepad's A) presses; None without one.
NavigationMove navigationMoveFrom(const InputState& input);

/// Returns the index in `rects` (screen rectangles, y up) that `move` focuses from `current`
/// (-1: none yet). Next and Previous step through the order and wrap; a direction picks the
/// nearest rectangle whose centre lies that way, favouring those straight ahead, and stays put
/// when none does. With none focused any move takes the first (Previous the last); Press keeps
/// `current`. Returns -1 only for no rectangles.
int focusAfter(const std::vector<Rect>& rects, int current, NavigationMove move);

/// Returns the objects under `root` (itself included) that a tap would press now: active in the
/// hierarchy, with a RectTransform and a live click handler that accepts clicks (an interactable
/// Button, a pop-up button), in draw order.
std::vector<GameObject*> focusableObjects(GameObject& root);

}  // namespace engine
