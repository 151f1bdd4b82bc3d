/*
 * Tracks touching fingers in a list and feeds each change to the input state under a small pointer
 * id. beginBatch must open every batch of events: it sends the releases that lift held back and
 * resets the marks by which lift recognises a tap.
 */
#include "platform/sdl_gl/FingerPointers.h"

#include <algorithm>

#include "platform/core/Input.h"

namespace engine {

void FingerPointers::beginBatch(InputState& input) {
  for (const Finger& f : fingers_) {
    if (f.lifted) input.setPointer(f.at.x, f.at.y, false, f.pointer);
  }
  std::erase_if(fingers_, [](const Finger& f) { return f.lifted; });
  for (Finger& f : fingers_) f.pressedInBatch = false;
}

void FingerPointers::press(InputState& input, std::int64_t finger, Vector2 at) {
  if (Finger* f = touching(finger)) {
    // A press without a lift between: SDL lost the lift, so this is the same touch moving.
    f->at = at;
  } else {
    fingers_.push_back({finger, freePointerId(), at, true, false});
  }
  // Looked up again because push_back may have moved the list; both branches leave a touching
  // entry, so it isn't null.
  input.setPointer(at.x, at.y, true, touching(finger)->pointer);
}

void FingerPointers::move(InputState& input, std::int64_t finger, Vector2 at) {
  Finger* f = touching(finger);
  if (!f) return;
  f->at = at;
  input.setPointer(at.x, at.y, true, f->pointer);
}

void FingerPointers::lift(InputState& input, std::int64_t finger, Vector2 at) {
  Finger* f = touching(finger);
  if (!f) return;
  f->at = at;
  if (f->pressedInBatch) {
    // The pointer stays down for this batch. touching() now skips the entry, so the same finger
    // pressing again gets a new one.
    f->lifted = true;
    input.setPointer(at.x, at.y, true, f->pointer);
  } else {
    input.setPointer(at.x, at.y, false, f->pointer);
    std::erase_if(fingers_, [finger](const Finger& g) { return g.device == finger; });
  }
}

FingerPointers::Finger* FingerPointers::touching(std::int64_t finger) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [finger](const Finger& f) { return f.device == finger && !f.lifted; });
  return it == fingers_.end() ? nullptr : &*it;
}

int FingerPointers::freePointerId() const {
  // Entries waiting for their release still hold their ids: with 1 waiting and 3 touching, the
  // next finger gets 2.
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.pointer == id; })) ++id;
  return id;
}

}  // namespace engine
