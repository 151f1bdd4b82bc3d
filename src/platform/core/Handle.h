#pragma once

#include <cstdint>

namespace engine {

/// Identity of a live object: a slot in the process-wide handle table and the generation the slot
/// had when the object took it. Destroying the object bumps the generation, so every copy of the
/// handle reads dead from then on, even after the slot is reused.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  /// Takes a free slot; the returned handle is alive until release().
  static Handle acquire();
  /// Returns whether the object that took this handle still exists.
  bool alive() const;
  /// Marks the object dead and frees its slot for reuse.
  void release() const;

  bool operator==(const Handle&) const = default;
};

}  // namespace engine
