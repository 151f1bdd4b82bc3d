#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/SpareCapacity.h"

namespace engine {

/// A growable array of slots with a free list: taking and giving back a slot is amortised O(1)
/// and slot indices stay stable, so handles can name them. Free slots at the end are dropped, and
/// their memory returned once the pool is mostly empty, so a burst doesn't hold memory for ever.
/// `Slot` has a `std::uint32_t generation`: a slot grown again after a drop starts at a
/// generation no lower than any dropped slot had, so a stale handle never matches it. Hazard:
/// references into the pool go stale when take() grows it or give() shrinks it.
template <class Slot>
class SlotPool {
 public:
  /// Creates a pool whose first `reserved` slots are never handed out (index 0 as "null").
  explicit SlotPool(std::uint32_t reserved = 0)
      : slots_(reserved), isFree_(reserved, false), reserved_(reserved) {}

  /// Returns a free slot's index, growing the pool when none is free. The slot keeps whatever a
  /// previous user left in it (generations survive reuse).
  std::uint32_t take() {
    while (!free_.empty()) {
      const std::uint32_t index = free_.back();
      free_.pop_back();
      if (index < size()) {
        isFree_[index] = false;
        return index;
      }
      --dropped_;  // its slot was dropped from the end after it was given back
    }
    // The free list is empty here, so no entry can name a slot grown again.
    slots_.emplace_back();
    slots_.back().generation = retiredGeneration_;
    isFree_.push_back(false);
    return size() - 1;
  }
  /// Returns a slot to the free list; the last slot is dropped with the free run before it.
  void give(std::uint32_t index) {
    isFree_[index] = true;
    free_.push_back(index);
    if (index + 1 == size()) dropFreeTail();
  }

  Slot& operator[](std::uint32_t index) { return slots_[index]; }
  const Slot& operator[](std::uint32_t index) const { return slots_[index]; }
  std::uint32_t size() const { return static_cast<std::uint32_t>(slots_.size()); }
  /// Drops every slot but the reserved ones.
  void clear() {
    for (std::size_t i = reserved_; i < slots_.size(); ++i) retire(slots_[i]);
    slots_.resize(reserved_);
    isFree_.assign(reserved_, false);
    free_.clear();
    dropped_ = 0;
  }
  auto begin() { return slots_.begin(); }
  auto end() { return slots_.end(); }

 private:
  void retire(const Slot& slot) { retiredGeneration_ = std::max(retiredGeneration_, slot.generation); }

  // Each slot is dropped once per growth and each free-list sweep follows as many drops as it
  // visits entries, so both stay amortised O(1).
  void dropFreeTail() {
    while (slots_.size() > reserved_ && isFree_.back()) {
      retire(slots_.back());
      slots_.pop_back();
      isFree_.pop_back();
      ++dropped_;
    }
    releaseSpareCapacity(slots_);
    releaseSpareCapacity(isFree_);
    if (dropped_ * 2 > free_.size()) {
      std::erase_if(free_, [n = size()](std::uint32_t i) { return i >= n; });
      dropped_ = 0;
      releaseSpareCapacity(free_);
    }
  }

  std::vector<Slot> slots_;
  std::vector<bool> isFree_;
  std::vector<std::uint32_t> free_;
  std::uint32_t reserved_;
  std::size_t dropped_ = 0;  // entries in free_ that name dropped slots
  std::uint32_t retiredGeneration_ = 0;
};

}  // namespace engine
