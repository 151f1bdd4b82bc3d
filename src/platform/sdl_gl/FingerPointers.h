#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vector2.h"

namespace engine {

class InputState;

/// Turns a touch screen's fingers into engine pointers: each finger gets a pointer id while it
/// touches (the lowest free one from 1, so a second thumb is 2), and a lift that arrives in the
/// same batch of events as its press is held back to the next batch, so the engine sees the tap.
class FingerPointers {
 public:
  /// Starts a batch of events: feeds `input` the lifts held back from the last one and frees
  /// their ids.
  void beginBatch(InputState& input);
  /// Feeds the press of `finger` (the device's own id) at `at` (screen pixels, origin lower left).
  void press(InputState& input, std::int64_t finger, Vector2 at);
  /// Feeds a move of a touching `finger`; ignores one that isn't touching.
  void move(InputState& input, std::int64_t finger, Vector2 at);
  /// Feeds the lift of `finger` at `at`, now or with the next batch; ignores one that isn't touching.
  void lift(InputState& input, std::int64_t finger, Vector2 at);
  /// Forgets every finger without feeding anything (the input was let go as a whole).
  void clear() { fingers_.clear(); }

 private:
  struct Finger {
    std::int64_t device;
    int pointer;
    Vector2 at;
    bool pressedInBatch;
    bool lifted;  // the lift waits for the next batch
  };
  Finger* touching(std::int64_t finger);
  int freePointerId() const;

  std::vector<Finger> fingers_;
};

}  // namespace engine
