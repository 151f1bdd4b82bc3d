#include "support/BenchSupport.h"

#include <malloc.h>

#include "platform/core/Log.h"
#include "support/RatioReporter.h"

namespace bench {

long long heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

std::unique_ptr<engine::Engine> makeQuietEngine(std::uint64_t seed) {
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
