// Engine core costs against baselines measured in the same run:
//  (a) a frame of 10,000 objects with an every-frame component vs 10,000 plain virtual calls (goal <= 2);
//  (b) a frame with 10,000 waiting routines and invocations vs the same frame with none (goal <= 1.1);
//  (d) bytes of heap per empty object.
// The goal figures come from paired runs after the table: (a) alternates an engine frame with
// the plain calls; (b) times blocks of frames of one engine without, then with the waiters (made
// and destroyed between blocks, untimed). Each prints the median of the pairs' ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "support/BenchSupport.h"
#include "support/PairedRatios.h"
#include "support/RatioReporter.h"

namespace {

using bench::heapInUse;
using bench::kFrame;
using bench::makeQuietEngine;
using engine::Component;
using engine::GameObject;

constexpr int kCount = 10000;

int g_sink = 0;

class Ticker : public Component {
 public:
  [[gnu::noinline]] void update() override { ++g_sink; }
};

class Waiter : public Component {
 public:
  void never() { ++g_sink; }
  engine::Routine sleepy() { co_await engine::waitSeconds(1.0e6); }
};

// The baseline: the same work as Ticker::update behind a plain virtual call.
struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void update() = 0;
};
struct PlainTicker : PlainBase {
  // Not inlinable, like the engine's hook call, so the loop can't fold into one addition.
  [[gnu::noinline]] void update() override { ++g_sink; }
};

void BM_PlainVirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> objects;
  for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<PlainTicker>());
  for (auto _ : state) {
    benchmark::DoNotOptimize(objects.data());
    for (auto& o : objects) o->update();
    benchmark::DoNotOptimize(g_sink);
  }
}
BENCHMARK(BM_PlainVirtualCalls);

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  auto e = makeQuietEngine();
  for (int i = 0; i < kCount; ++i) GameObject::create("T").addComponent<Ticker>();
  e->frame(kFrame);  // starts
  for (auto _ : state) {
    e->frame(kFrame);
    benchmark::DoNotOptimize(g_sink);
  }
}
BENCHMARK(BM_FrameWithUpdatingObjects);

// (b): both frames carry 1,000 updating objects so the comparison is of real frames.
void frameWithWaiters(benchmark::State& state, bool waiting) {
  auto e = makeQuietEngine();
  for (int i = 0; i < 1000; ++i) GameObject::create("T").addComponent<Ticker>();
  if (waiting) {
    for (int i = 0; i < kCount / 2; ++i) {
      auto& w = GameObject::create("W").addComponent<Waiter>();
      w.invoke(&Waiter::never, 1.0e6f);
      w.startRoutine(w.sleepy());
    }
  }
  e->frame(kFrame);
  for (auto _ : state) e->frame(kFrame);
  state.counters["waiting"] = static_cast<double>(e->waitingTimerCount());
}
void BM_FrameNoWaiters(benchmark::State& state) { frameWithWaiters(state, false); }
void BM_FrameTenThousandWaiters(benchmark::State& state) { frameWithWaiters(state, true); }
BENCHMARK(BM_FrameNoWaiters);
BENCHMARK(BM_FrameTenThousandWaiters);

void BM_BytesPerEmptyObject(benchmark::State& state) {
  auto e = makeQuietEngine();
  long long perObject = 0;
  for (auto _ : state) {
    long long before = heapInUse();
    for (int i = 0; i < kCount; ++i) GameObject::create("GameObject");
    perObject = (heapInUse() - before) / kCount;
    state.PauseTiming();
    e.reset();
    e = makeQuietEngine();
    state.ResumeTiming();
  }
  state.counters["bytes_per_object"] = static_cast<double>(perObject);
}
BENCHMARK(BM_BytesPerEmptyObject)->Iterations(3);

void pairedFigures() {
  {
    bench::PairedRatios pairs;
    auto e = makeQuietEngine();
    for (int i = 0; i < kCount; ++i) GameObject::create("T").addComponent<Ticker>();
    e->frame(kFrame);
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kCount; ++i) objects.push_back(std::make_unique<PlainTicker>());
    for (int round = 0; round < 400; ++round) {
      const double frame = bench::secondsOf([&e] { e->frame(kFrame); });
      const double plain = bench::secondsOf([&objects] {
        benchmark::DoNotOptimize(objects.data());
        for (auto& o : objects) o->update();
        benchmark::DoNotOptimize(g_sink);
      });
      pairs.add(frame, plain);
    }
    bench::printFigure("core: frame of 10k updating objects / plain virtual calls", pairs.ratio(),
                       pairs.describe(), 2.0);
  }
  {
    bench::PairedRatios pairs;
    auto e = makeQuietEngine();
    for (int i = 0; i < 1000; ++i) GameObject::create("T").addComponent<Ticker>();
    e->frame(kFrame);
    constexpr int kFramesPerBlock = 20;
    auto block = [&e] {
      return bench::secondsOf([&e] {
        for (int f = 0; f < kFramesPerBlock; ++f) e->frame(kFrame);
      });
    };
    for (int round = 0; round < 30; ++round) {
      const double without = block();
      std::vector<engine::Ref<GameObject>> waiters;
      for (int i = 0; i < kCount / 2; ++i) {
        GameObject& go = GameObject::create("W");
        auto& w = go.addComponent<Waiter>();
        w.invoke(&Waiter::never, 1.0e6f);
        w.startRoutine(w.sleepy());
        waiters.emplace_back(&go);
      }
      e->frame(kFrame);
      pairs.add(block(), without);
      for (auto& w : waiters) {
        if (w) engine::destroy(*w);
      }
      e->frame(kFrame);
    }
    bench::printFigure("core: frame with 10k waiters / without", pairs.ratio(), pairs.describe(), 1.1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Prints the ratios the goals are stated in.
  bench::RatioReporter reporter([](const bench::RatioReporter& runs) {
    std::printf("ratio (a) engine frame / plain virtual calls: %.2f (goal <= 2)\n",
                runs.ratio("BM_FrameWithUpdatingObjects", "BM_PlainVirtualCalls"));
    std::printf("ratio (b) frame with 10,000 waiters / without: %.2f (goal <= 1.1)\n",
                runs.ratio("BM_FrameTenThousandWaiters", "BM_FrameNoWaiters"));
  });
  const int code = bench::runBenchmarks(argc, argv, reporter);
  pairedFigures();
  return code;
}
