/*
 * Gathers input fed between frames and turns it into what one frame sees: held, pressed now,
 * released now. Each feeding call first tells the listener, if one is set, then queues or sums its
 * value. beginFrame() applies what is pending and empties it, so those answers stay the same until
 * the next call. Named axes are the exception: they skip the queue and change at once. feed()
 * replays an event value through the same calls, and the static Input functions read the running
 * Engine's state.
 */
#include "platform/core/Input.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "platform/core/Engine.h"

namespace engine {
namespace {
// In Key's order, one a line.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "escape",
    "space",
    "return",
    "up",
    "down",
    "left",
    "right",
    "w",
    "a",
    "s",
    "d",
    "r",
    "p",
    "f1",
    "f2",
    "leftshift",
    "f",
    "i",
    "o",
    "pause",
    "tab",
    "rightshift",
    "c",
    "backspace",
};
// An array with too few initialisers ends in empty views, so testing the last entry catches a
// missing name, though not a wrong order.
static_assert(!kKeyNames.back().empty(), "every Key needs its name");
constexpr std::string_view kMouseX = "Mouse X";
constexpr std::string_view kMouseY = "Mouse Y";
constexpr std::string_view kMouseScrollWheel = "Mouse ScrollWheel";
}  // namespace

// `key` must not be Key::Count, which indexes one past the table.
std::string_view keyName(Key key) { return kKeyNames[static_cast<std::size_t>(key)]; }

Key keyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  }
  // A second name for Escape, kept out of the table so keyName() still gives "escape".
  if (name == "back") return Key::Escape;
  return Key::Count;
}

void InputState::pressKey(Key key) {
  // The listener hears of Key::Count too; only the queue leaves it out.
  if (listener_) listener_({.kind = InputEvent::Kind::Press, .key = key});
  if (key != Key::Count) pending_.push_back({key, true});
}
void InputState::releaseKey(Key key) {
  if (listener_) listener_({.kind = InputEvent::Kind::Release, .key = key});
  if (key != Key::Count) pending_.push_back({key, false});
}
void InputState::releaseAll() {
  if (listener_) listener_({.kind = InputEvent::Kind::ReleaseAll});
  // Releases are queued for all keys, held or not; beginFrame() raises an up edge only for those
  // held by then.
  for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i) {
    pending_.push_back({static_cast<Key>(i), false});
  }
  for (Pointer& p : pendingPointers_) p.held = p.down = false;  // no press is left to see
  for (const Pointer& p : pointers_) {
    // Pointers with a pending state were let go in the loop above, so only the other held ones
    // need a release, at their last position.
    const bool fed = std::any_of(pendingPointers_.begin(), pendingPointers_.end(),
                                 [&](const Pointer& q) { return q.id == p.id; });
    if (p.held && !fed) pendingPointers_.push_back({p.id, p.position, false, false, false});
  }
  for (auto& [name, value] : axes_) value = 0.0f;
}

void InputState::setAxis(std::string name, float value) {
  if (listener_) listener_({.kind = InputEvent::Kind::Axis, .axis = name, .x = value});
  // The move empties `name`, so it comes after the listener's copy.
  axes_[std::move(name)] = value;
}
void InputState::moveMouse(float dx, float dy) {
  if (listener_) listener_({.kind = InputEvent::Kind::MouseMove, .x = dx, .y = dy});
  // Moves add up until the next frame: 3 and then -1 read as 2.
  pendingMouseX_ += dx;
  pendingMouseY_ += dy;
}
void InputState::scrollWheel(float amount) {
  if (listener_) listener_({.kind = InputEvent::Kind::Wheel, .x = amount});
  pendingWheel_ += amount;
}
void InputState::typeText(const std::string& utf8) {
  if (listener_) listener_({.kind = InputEvent::Kind::Text, .text = utf8});
  pendingTyped_ += utf8;
}
void InputState::setPointer(float x, float y, bool down, int id) {
  if (listener_) listener_({InputEvent::Kind::Pointer, Key::Count, {}, x, y, down, id});
  setPendingPointer({id, {x, y}, down, false, false});
}

// Keeps one pending state per id, the latest winning. A press and lift before the next frame leave
// held false but down true, which applyPendingPointers() reads as a tap.
void InputState::setPendingPointer(const Pointer& state) {
  auto it = std::find_if(pendingPointers_.begin(), pendingPointers_.end(),
                         [&](const Pointer& p) { return p.id == state.id; });
  // `down` of a pending state remembers a press fed since the last frame, lifted or not.
  const bool pressed = state.held || (it != pendingPointers_.end() && it->down);
  if (it == pendingPointers_.end()) {
    pendingPointers_.push_back(state);
    it = std::prev(pendingPointers_.end());
  } else {
    *it = state;
  }
  // Set last, because storing `state` overwrote the remembered press.
  it->down = pressed;
}

void InputState::feed(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Press: return pressKey(e.key);
    case InputEvent::Kind::Release: return releaseKey(e.key);
    case InputEvent::Kind::Axis: return setAxis(e.axis, e.x);
    case InputEvent::Kind::Pointer: return setPointer(e.x, e.y, e.down, e.pointer);
    case InputEvent::Kind::MouseMove: return moveMouse(e.x, e.y);
    case InputEvent::Kind::Wheel: return scrollWheel(e.x);
    case InputEvent::Kind::ReleaseAll: return releaseAll();
    case InputEvent::Kind::Text: return typeText(e.text);
  }
}

float InputState::axis(std::string_view name) const {
  // The mouse names are matched first, so a value given to setAxis() under one of them is not read
  // here.
  if (name == kMouseX) return mouseX_;
  if (name == kMouseY) return mouseY_;
  if (name == kMouseScrollWheel) return wheel_;
  auto it = axes_.find(std::string(name));
  return it == axes_.end() ? 0.0f : it->second;
}

void InputState::beginFrame() {
  for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i) down_[i] = up_[i] = false;
  // Replayed in feeding order: a press and release in one gap set both down and up and leave the
  // key not held. A repeated press of a held key raises no new down.
  for (const PendingKey& e : pending_) {
    std::size_t i = index(e.key);
    if (e.pressed && !held_[i]) {
      down_[i] = true;
      if (e.key != Key::Escape) touchedLast_ = false;  // Escape is also a phone's back key
    }
    if (!e.pressed && held_[i]) up_[i] = true;
    held_[i] = e.pressed;
  }
  pending_.clear();
  applyPendingPointers();
  // Mouse axes are motion, not state: each frame reads what moved since the last one.
  mouseX_ = std::exchange(pendingMouseX_, 0.0f);
  mouseY_ = std::exchange(pendingMouseY_, 0.0f);
  wheel_ = std::exchange(pendingWheel_, 0.0f);
  typed_ = std::exchange(pendingTyped_, std::string());
}

// Keeps `pointers_` in pressing order, behind a mouse that is not held. Lifted fingers stay for
// one frame so that their up edge can be read.
void InputState::applyPendingPointers() {
  // Fingers lifted last frame are gone; a mouse let go returns to the front.
  std::erase_if(pointers_, [](const Pointer& p) { return p.id != Pointer::kMouse && !p.held; });
  std::stable_partition(pointers_.begin(), pointers_.end(),
                        [](const Pointer& p) { return p.id == Pointer::kMouse && !p.held; });
  for (Pointer& p : pointers_) p.down = p.up = false;
  for (const Pointer& fed : pendingPointers_) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == fed.id; });
    if (it == pointers_.end()) {
      if (!fed.down) continue;  // a finger lifted that never touched
      it = pointers_.insert(pointers_.end(), Pointer{fed.id, fed.position, false, false, false});
    }
    const bool wasHeld = it->held;
    // A tap between two frames is down and up in the one frame, as a key's is.
    const bool tapped = fed.down && !fed.held && !wasHeld;
    it->position = fed.position;
    it->held = fed.held;
    // A tap starts and ends not held, so comparing the two states would miss its up edge.
    it->up = (wasHeld && !fed.held) || tapped;
    if ((fed.held && !wasHeld) || tapped) {
      // Pressed now: last in pressing order.
      Pointer pressed = *it;
      pressed.down = true;
      touchedLast_ = pressed.id != Pointer::kMouse;
      // `pressed` is a copy because the erase invalidates `it`.
      pointers_.erase(it);
      pointers_.push_back(pressed);
    }
  }
  pendingPointers_.clear();
}

// The earliest pressed pointer wins, so a second finger does not take over while the first is held
// or just lifted.
const Pointer& InputState::primary() const {
  for (const Pointer& p : pointers_) {
    if (p.held || p.up) return p;
  }
  // Relies on a mouse entry being in the list; applyPendingPointers() spares it when dropping
  // lifted fingers.
  return *std::find_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.id == Pointer::kMouse; });
}

Vector3 InputState::pointerPosition() const {
  const Vector2 p = primary().position;
  return {p.x, p.y, 0};
}

// Like the other static calls here, it needs a live Engine.
bool Input::getKey(Key key) { return Engine::current().input().key(key); }
bool Input::getKeyDown(Key key) { return Engine::current().input().keyDown(key); }
bool Input::getKeyUp(Key key) { return Engine::current().input().keyUp(key); }
float Input::getAxis(std::string_view name) { return Engine::current().input().axis(name); }
Vector3 Input::mousePosition() { return Engine::current().input().pointerPosition(); }
bool Input::getMouseButton() { return Engine::current().input().pointerHeld(); }
bool Input::touchedLast() { return Engine::current().input().touchedLast(); }

}  // namespace engine
