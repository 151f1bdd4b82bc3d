#include "platform/core/Handle.h"

#include <vector>

namespace engine {
namespace {

// Process-wide and never shrinking, so a handle outliving an Engine run still reads dead safely.
struct HandleTable {
  std::vector<std::uint32_t> generations{0};  // slot 0 unused: the null handle
  std::vector<std::uint32_t> freeSlots;
};

HandleTable& table() {
  static HandleTable t;
  return t;
}

}  // namespace

Handle Handle::acquire() {
  HandleTable& t = table();
  std::uint32_t slot;
  if (!t.freeSlots.empty()) {
    slot = t.freeSlots.back();
    t.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(t.generations.size());
    t.generations.push_back(0);
  }
  std::uint32_t& gen = t.generations[slot];
  if (++gen == 0) gen = 1;  // skip 0 on wrap-around
  return {slot, gen};
}

bool Handle::alive() const {
  const HandleTable& t = table();
  return generation != 0 && slot < t.generations.size() && t.generations[slot] == generation;
}

void Handle::release() const {
  HandleTable& t = table();
  if (!alive()) return;
  ++t.generations[slot];
  t.freeSlots.push_back(slot);
}

}  // namespace engine
