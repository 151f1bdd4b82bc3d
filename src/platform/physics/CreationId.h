#pragma once

// Internal: ids that grow with creation order, so notifications can be sorted deterministically.

#include <cstdint>

namespace engine::physics_detail {

inline std::uint64_t nextCreationId() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace engine::physics_detail
