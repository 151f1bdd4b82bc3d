#include "platform/core/Handle.h"

#include "platform/core/SlotPool.h"

namespace engine {
namespace {

// A generation per slot; slot 0 is the null handle. Process-wide, so a handle outliving an Engine
// run still reads dead: a slot dropped from the end reads dead, and starts above its old
// generations if it grows again.
struct HandleSlot {
  std::uint32_t generation = 0;
};
using HandleTable = SlotPool<HandleSlot>;

HandleTable& table() {
  static HandleTable t{1};
  return t;
}

}  // namespace

Handle Handle::acquire() {
  HandleTable& t = table();
  std::uint32_t slot = t.take();
  std::uint32_t& gen = t[slot].generation;
  if (++gen == 0) gen = 1;  // skip 0 on wrap-around
  return {slot, gen};
}

bool Handle::alive() const {
  const HandleTable& t = table();
  return generation != 0 && slot < t.size() && t[slot].generation == generation;
}

void Handle::release() const {
  HandleTable& t = table();
  if (!alive()) return;
  ++t[slot].generation;
  t.give(slot);
}

}  // namespace engine
