#include "platform/core/Handle.h"

#include "platform/core/SlotPool.h"

namespace engine {
namespace {

// Process-wide and never shrinking, so a handle outliving an Engine run still reads dead safely.
using HandleTable = SlotPool<std::uint32_t>;  // a generation per slot; slot 0 is the null handle

HandleTable& table() {
  static HandleTable t{1};
  return t;
}

}  // namespace

Handle Handle::acquire() {
  HandleTable& t = table();
  std::uint32_t slot = t.take();
  std::uint32_t& gen = t[slot];
  if (++gen == 0) gen = 1;  // skip 0 on wrap-around
  return {slot, gen};
}

bool Handle::alive() const {
  const HandleTable& t = table();
  return generation != 0 && slot < t.size() && t[slot] == generation;
}

void Handle::release() const {
  HandleTable& t = table();
  if (!alive()) return;
  ++t[slot];
  t.give(slot);
}

}  // namespace engine
