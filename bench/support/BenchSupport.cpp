/*
 * Reads memory use from the allocator and from /proc, and holds the shared steps for starting an
 * engine and running the registered benchmarks.
 */
#include "support/BenchSupport.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "platform/core/Log.h"
#include "support/RatioReporter.h"

namespace bench {

long long heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  // mallinfo2 counts mmapped blocks apart from the arena bytes, hence the sum.
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

long long residentBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  long long pages = 0;
  long long resident = 0;
  const bool read = std::fscanf(statm, "%lld %lld", &pages, &resident) == 2;
  std::fclose(statm);
  // statm counts in pages: 1000 resident pages of 4096 bytes give 4,096,000.
  return read ? resident * sysconf(_SC_PAGESIZE) : 0;
}

long long residentFileBytes() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  long long kilobytes = 0;
  while (std::fgets(line, sizeof line, status)) {
    // Other lines fail the literal match and leave `kilobytes` at 0, which is also the result
    // without an RssFile line.
    if (std::sscanf(line, "RssFile: %lld kB", &kilobytes) == 1) break;
  }
  std::fclose(status);
  return kilobytes * 1024;
}

std::unique_ptr<engine::Engine> makeQuietEngine(std::uint64_t seed) {
  // Set before the engine exists, so its construction and first frame are quiet too.
  engine::Log::setEchoToStderr(false);
  auto e = std::make_unique<engine::Engine>(engine::EngineConfig{seed});
  e->frame(kFrame);
  return e;
}

int runBenchmarks(int argc, char** argv, RatioReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
