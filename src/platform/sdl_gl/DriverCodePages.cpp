/*
 * Finds the process's file-backed code in /proc/self/maps and compares two readings of it. The
 * constructor records what is mapped, and trim releases the pages of whatever has appeared since,
 * so the driver must load between the two.
 */
#include "platform/sdl_gl/DriverCodePages.h"

#ifdef __linux__
#include <sys/mman.h>

#include <cstdio>
#include <cstring>
#include <functional>
#endif

namespace engine {

#ifdef __linux__
namespace {

// Calls `each(start, end)` for every executable mapping of a file.
void forEachCodeMapping(const std::function<void(std::uintptr_t, std::uintptr_t)>& each) {
  std::FILE* maps = std::fopen("/proc/self/maps", "r");
  if (!maps) return;
  char line[4096];
  while (std::fgets(line, sizeof line, maps)) {
    unsigned long start = 0, end = 0;
    // Four flags such as "r-xp" and the terminator; the test below reads index 1 for write and
    // index 2 for execute.
    char permissions[5] = {};
    // Only file-backed ones: anonymous executable memory (a JIT's) may hold the only copy.
    if (std::sscanf(line, "%lx-%lx %4s", &start, &end, permissions) == 3 && permissions[2] == 'x' &&
        permissions[1] != 'w' && std::strchr(line, '/')) {
      each(start, end);
    }
  }
  std::fclose(maps);
}

}  // namespace

DriverCodePages::DriverCodePages() {
  forEachCodeMapping([this](std::uintptr_t start, std::uintptr_t) { before_.insert(start); });
}

int DriverCodePages::trim() const {
  int trimmed = 0;
  forEachCodeMapping([&](std::uintptr_t start, std::uintptr_t end) {
    if (before_.count(start)) return;
    void* at = reinterpret_cast<void*>(start);
    // Set before the drop, so pages that are called back in already come under the random-access
    // advice.
    madvise(at, end - start, MADV_RANDOM);
    madvise(at, end - start, MADV_DONTNEED);
    ++trimmed;
  });
  return trimmed;
}
#else
DriverCodePages::DriverCodePages() = default;
int DriverCodePages::trim() const { return 0; }
#endif

}  // namespace engine
