/*
 * Moves menu focus by keyboard in three independent steps: read the frame's keys as a move, list
 * the objects that can be pressed, and choose the next index from their rectangles. No focus is
 * stored here, so the caller passes in the current index and keeps the result.
 */
#include "platform/ui/FocusNavigation.h"

#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// Unit step on screen (y up) for a directional move.
Vector2 stepOf(NavigationMove move) {
  switch (move) {
    case NavigationMove::Up: return {0.0f, 1.0f};
    case NavigationMove::Down: return {0.0f, -1.0f};
    case NavigationMove::Left: return {-1.0f, 0.0f};
    case NavigationMove::Right: return {1.0f, 0.0f};
    default: return {};
  }
}

// Sideways distance counts this many times the forward one, so the button straight below wins
// over a nearer one off to the side.
constexpr float kSidewaysWeight = 2.0f;

// Needs a valid `current`, which focusAfter checks first, and returns it when nothing lies ahead.
int nearestInDirection(const std::vector<Rect>& rects, int current, Vector2 step) {
  const Vector2 from = rects[static_cast<std::size_t>(current)].center();
  int best = current;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    if (static_cast<int>(i) == current) continue;
    const Vector2 to = rects[i].center();
    const float dx = to.x - from.x, dy = to.y - from.y;
    // The dot product with the unit step gives the distance forward, and the cross product below
    // the distance off to the side.
    const float ahead = dx * step.x + dy * step.y;
    if (ahead <= 0.5f) continue;  // beside or behind
    const float sideways = std::abs(dx * step.y - dy * step.x);
    // Moving down from (0, 0), a centre at (0, -100) scores 100 and one at (40, -60) scores 60 + 2
    // × 40 = 140, so the first wins.
    const float score = ahead + kSidewaysWeight * sideways;
    // Strictly less, so the earlier rectangle wins a tie.
    if (score < bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  return best;
}

bool takesTaps(const GameObject& object) {
  if (!object.getComponent<RectTransform>()) return false;
  for (const Component* c : object.getComponents<Component>()) {
    // The handler interface is separate from Component, hence the cast across; one accepting
    // handler is enough.
    const auto* handler = dynamic_cast<const PointerClickHandler*>(c);
    if (handler && c->isActiveAndEnabled() && handler->acceptsClicks()) return true;
  }
  return false;
}

void collectFocusable(GameObject& object, std::vector<GameObject*>& found) {
  // Returning here skips the whole subtree, not just this object.
  if (!object.activeInHierarchy() || object.destroyPending()) return;
  if (takesTaps(object)) found.push_back(&object);
  Transform& t = object.transform();
  for (int i = 0; i < t.childCount(); ++i) collectFocusable(t.child(i)->gameObject(), found);
}

}  // namespace

NavigationMove navigationMoveFrom(const InputState& input) {
  // The first match wins, so Return beats Tab, and Tab beats the arrows, when pressed in the same
  // frame.
  if (input.keyDown(Key::Return)) return NavigationMove::Press;
  if (input.keyDown(Key::Tab)) {
    const bool shift = input.key(Key::LeftShift) || input.key(Key::RightShift);
    return shift ? NavigationMove::Previous : NavigationMove::Next;
  }
  if (input.keyDown(Key::Up)) return NavigationMove::Up;
  if (input.keyDown(Key::Down)) return NavigationMove::Down;
  if (input.keyDown(Key::Left)) return NavigationMove::Left;
  if (input.keyDown(Key::Right)) return NavigationMove::Right;
  return NavigationMove::None;
}

int focusAfter(const std::vector<Rect>& rects, int current, NavigationMove move) {
  const int count = static_cast<int>(rects.size());
  if (count == 0) return -1;
  // Also covers an index left over from a longer list, and applies to None and Press as well.
  if (current < 0 || current >= count) return move == NavigationMove::Previous ? count - 1 : 0;
  switch (move) {
    case NavigationMove::Next: return (current + 1) % count;
    // Adding count keeps the remainder from going negative: from 0 of 3, (0 + 3 - 1) % 3 is 2.
    case NavigationMove::Previous: return (current + count - 1) % count;
    case NavigationMove::None:
    case NavigationMove::Press: return current;
    default: return nearestInDirection(rects, current, stepOf(move));
  }
}

std::vector<GameObject*> focusableObjects(GameObject& root) {
  std::vector<GameObject*> found;
  collectFocusable(root, found);
  return found;
}

}  // namespace engine
