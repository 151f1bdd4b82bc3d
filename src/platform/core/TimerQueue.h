#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/SpareCapacity.h"

namespace engine {

/// A min-heap of entries due at a time, oldest due first and, at equal times, first pushed first.
/// Waiting entries cost nothing per frame: only the due ones are touched. Memory follows the
/// number waiting down again after a burst.
template <class Payload>
class TimerQueue {
 public:
  /// Adds an entry due at `due` seconds on this queue's clock.
  void push(double due, Payload payload) {
    heap_.push_back({due, nextSeq_++, payload});
    std::push_heap(heap_.begin(), heap_.end(), later);
  }
  /// Moves every entry due at or before `now` into `out`, in due order.
  void popDue(double now, std::vector<Payload>& out) {
    while (!heap_.empty() && heap_.front().due <= now) {
      std::pop_heap(heap_.begin(), heap_.end(), later);
      out.push_back(heap_.back().payload);
      heap_.pop_back();
    }
    releaseSpareCapacity(heap_);  // moving keeps the heap order
  }
  std::size_t size() const { return heap_.size(); }
  void clear() { heap_.clear(); }

 private:
  struct Entry {
    double due;
    std::uint64_t seq;
    Payload payload;
  };
  static bool later(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
  }
  std::vector<Entry> heap_;
  std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
