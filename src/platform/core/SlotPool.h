#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A growable array of slots with a free list: taking and giving back a slot is O(1) and slot
/// indices stay stable, so handles can name them. Hazard: references into the pool go stale when
/// take() grows it.
template <class Slot>
class SlotPool {
 public:
  /// Creates a pool whose first `reserved` slots are never handed out (index 0 as "null").
  explicit SlotPool(std::uint32_t reserved = 0) : slots_(reserved) {}

  /// Returns a free slot's index, growing the pool when none is free. The slot keeps whatever a
  /// previous user left in it (generations survive reuse).
  std::uint32_t take() {
    if (!free_.empty()) {
      std::uint32_t index = free_.back();
      free_.pop_back();
      return index;
    }
    slots_.emplace_back();
    return static_cast<std::uint32_t>(slots_.size() - 1);
  }
  /// Returns a slot to the free list.
  void give(std::uint32_t index) { free_.push_back(index); }

  Slot& operator[](std::uint32_t index) { return slots_[index]; }
  const Slot& operator[](std::uint32_t index) const { return slots_[index]; }
  std::uint32_t size() const { return static_cast<std::uint32_t>(slots_.size()); }
  /// Drops every slot but the reserved ones.
  void clear(std::uint32_t reserved = 0) {
    slots_.resize(reserved);
    free_.clear();
  }
  auto begin() { return slots_.begin(); }
  auto end() { return slots_.end(); }

 private:
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
