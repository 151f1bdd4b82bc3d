#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

/// Returns whether a container holding `size` elements in room for `capacity` should give memory
/// back: only above `floor` elements of room and under a quarter full.
constexpr bool worthShrinking(std::size_t size, std::size_t capacity, std::size_t floor) {
  return capacity > floor && size * 4 <= capacity;
}

/// Gives a vector's spare memory back once it holds under a quarter of a large capacity, keeping
/// room for twice its size. Call it where the size just fell, or on a scratch vector before it is
/// cleared (so the size is this use's). A steady load never reallocates, and a shrink costs
/// O(size) only after three quarters of the elements went, so the cost stays amortised O(1).
template <class T>
void releaseSpareCapacity(std::vector<T>& v) {
  constexpr std::size_t kSmallBytes = 4 * 1024;  // below this the room costs less than a shrink
  const std::size_t floor = std::max<std::size_t>(1, kSmallBytes / sizeof(T));
  if (!worthShrinking(v.size(), v.capacity(), floor)) return;
  std::vector<T> kept;
  kept.reserve(std::max(v.size() * 2, floor));
  std::move(v.begin(), v.end(), std::back_inserter(kept));
  v.swap(kept);
}

}  // namespace engine
