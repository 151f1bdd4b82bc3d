#include "platform/core/Input.h"

#include <array>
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
};
static_assert(!kKeyNames.back().empty(), "every Key needs its name");
constexpr std::string_view kMouseX = "Mouse X";
constexpr std::string_view kMouseY = "Mouse Y";
constexpr std::string_view kMouseScrollWheel = "Mouse ScrollWheel";
}  // namespace

std::string_view keyName(Key key) { return kKeyNames[static_cast<std::size_t>(key)]; }

Key keyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kKeyNames.size(); ++i) {
    if (kKeyNames[i] == name) return static_cast<Key>(i);
  }
  if (name == "back") return Key::Escape;
  return Key::Count;
}

void InputState::pressKey(Key key) {
  if (listener_) listener_({.kind = InputEvent::Kind::Press, .key = key});
  if (key != Key::Count) pending_.push_back({key, true});
}
void InputState::releaseKey(Key key) {
  if (listener_) listener_({.kind = InputEvent::Kind::Release, .key = key});
  if (key != Key::Count) pending_.push_back({key, false});
}
void InputState::releaseAll() {
  if (listener_) listener_({.kind = InputEvent::Kind::ReleaseAll});
  for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i) {
    pending_.push_back({static_cast<Key>(i), false});
  }
  pendingPointerHeld_ = false;
  for (auto& [name, value] : axes_) value = 0.0f;
}

void InputState::setAxis(std::string name, float value) {
  if (listener_) listener_({.kind = InputEvent::Kind::Axis, .axis = name, .x = value});
  axes_[std::move(name)] = value;
}
void InputState::moveMouse(float dx, float dy) {
  if (listener_) listener_({.kind = InputEvent::Kind::MouseMove, .x = dx, .y = dy});
  pendingMouseX_ += dx;
  pendingMouseY_ += dy;
}
void InputState::scrollWheel(float amount) {
  if (listener_) listener_({.kind = InputEvent::Kind::Wheel, .x = amount});
  pendingWheel_ += amount;
}
void InputState::setPointer(float x, float y, bool down) {
  if (listener_) listener_({InputEvent::Kind::Pointer, Key::Count, {}, x, y, down});
  pendingPointer_ = {x, y, 0};
  pendingPointerHeld_ = down;
}

void InputState::feed(const InputEvent& e) {
  switch (e.kind) {
    case InputEvent::Kind::Press: return pressKey(e.key);
    case InputEvent::Kind::Release: return releaseKey(e.key);
    case InputEvent::Kind::Axis: return setAxis(e.axis, e.x);
    case InputEvent::Kind::Pointer: return setPointer(e.x, e.y, e.down);
    case InputEvent::Kind::MouseMove: return moveMouse(e.x, e.y);
    case InputEvent::Kind::Wheel: return scrollWheel(e.x);
    case InputEvent::Kind::ReleaseAll: return releaseAll();
  }
}

float InputState::axis(std::string_view name) const {
  if (name == kMouseX) return mouseX_;
  if (name == kMouseY) return mouseY_;
  if (name == kMouseScrollWheel) return wheel_;
  auto it = axes_.find(std::string(name));
  return it == axes_.end() ? 0.0f : it->second;
}

void InputState::beginFrame() {
  for (std::size_t i = 0; i < static_cast<std::size_t>(Key::Count); ++i) down_[i] = up_[i] = false;
  for (const PendingKey& e : pending_) {
    std::size_t i = index(e.key);
    if (e.pressed && !held_[i]) down_[i] = true;
    if (!e.pressed && held_[i]) up_[i] = true;
    held_[i] = e.pressed;
  }
  pending_.clear();
  pointerDown_ = pendingPointerHeld_ && !pointerHeld_;
  pointerUp_ = !pendingPointerHeld_ && pointerHeld_;
  pointerHeld_ = pendingPointerHeld_;
  pointer_ = pendingPointer_;
  // Mouse axes are motion, not state: each frame reads what moved since the last one.
  mouseX_ = std::exchange(pendingMouseX_, 0.0f);
  mouseY_ = std::exchange(pendingMouseY_, 0.0f);
  wheel_ = std::exchange(pendingWheel_, 0.0f);
}

bool Input::getKey(Key key) { return Engine::current().input().key(key); }
bool Input::getKeyDown(Key key) { return Engine::current().input().keyDown(key); }
bool Input::getKeyUp(Key key) { return Engine::current().input().keyUp(key); }
float Input::getAxis(std::string_view name) { return Engine::current().input().axis(name); }
Vector3 Input::mousePosition() { return Engine::current().input().pointerPosition(); }
bool Input::getMouseButton() { return Engine::current().input().pointerHeld(); }

}  // namespace engine
