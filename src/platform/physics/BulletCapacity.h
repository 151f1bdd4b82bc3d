#pragma once

// Internal: engine::releaseSpareCapacity's rule for Bullet's arrays, which only ever grow.

#include <algorithm>

#include <LinearMath/btAlignedObjectArray.h>

#include "platform/core/SpareCapacity.h"

namespace engine::physics_detail {

using engine::releaseSpareCapacity;  // the std::vector overload, beside this one

/// Gives an array's spare memory back once it holds under a quarter of a large capacity,
/// keeping its elements in order and room for twice their number.
template <class T>
void releaseSpareCapacity(btAlignedObjectArray<T>& array) {
  constexpr int kSmallBytes = 4 * 1024;  // below this the room costs less than a shrink
  const int floor = std::max(1, kSmallBytes / static_cast<int>(sizeof(T)));
  if (!worthShrinking(static_cast<std::size_t>(array.size()), static_cast<std::size_t>(array.capacity()),
                      static_cast<std::size_t>(floor))) {
    return;
  }
  const btAlignedObjectArray<T> kept(array);
  array.clear();  // frees the block
  array.reserve(std::max(kept.size() * 2, floor));
  for (int i = 0; i < kept.size(); ++i) array.push_back(kept[i]);
}

}  // namespace engine::physics_detail
