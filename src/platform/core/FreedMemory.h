#pragma once

namespace engine {

/// Returns the allocator's free pages to the system, so resident memory falls back after a burst
/// of frees (glibc keeps freed chunks mapped otherwise). Costs a walk over the heap: call it after
/// large bursts, not every frame. Does nothing where the allocator offers no such call.
void returnFreedMemory();

}  // namespace engine
