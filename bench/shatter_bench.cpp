// Mesh shattering cost, a 10,000-triangle mesh over a static floor, against baselines measured in
// the same run: (a) the frame that makes the 10,000 pieces and (a') the frame after it (where the
// pieces' deferred broadphase inserts land), each against the 16.7 ms frame budget and against
// the same frame of the same scene without the shattering; (b) a frame while the pieces fly and
// land, against the budget; (c) resident memory once every piece has removed itself vs before the
// shattering (goal: at most 1.1), with the heap in use beside it, and after a second shattering.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "physics/MeshBreaker.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "support/BenchSupport.h"
#include "support/RatioReporter.h"

namespace {

using bench::heapInUse;
using bench::residentBytes;
using engine::GameObject;

using bench::kFrame;
using bench::kFrameBudgetUs;
constexpr int kSegments = 2500;  // a cylinder of 4 * 2500 = 10,000 triangles
constexpr int kFramesUntilAllGone = 11 * 60;  // pieces live at most 10 s

// One run with the floor and the mesh to shatter, warmed by a few frames.
struct ShatterScene {
  std::unique_ptr<engine::Engine> engine;
  MeshBreaker* breaker = nullptr;

  // Loads the scene as the game loads its scenes, so the engine starts counting from it.
  ShatterScene() {
    engine = bench::makeQuietEngine();
    engine->registerScene("Shatter", [this] {
      GameObject& floor = GameObject::create("Floor");
      floor.transform().setPosition({0.0f, -3.0f, 0.0f});
      floor.addComponent<engine::BoxCollider>().setSize({200.0f, 1.0f, 200.0f});
      GameObject& tank = GameObject::create("Tank");
      tank.addComponent<engine::MeshFilter>().setSharedMesh(
          engine::PrimitiveMesh::cylinder(kSegments));
      tank.addComponent<engine::MeshRenderer>().setSharedMaterial(
          std::make_shared<engine::Material>("Steel"));
      tank.addComponent<engine::BoxCollider>();
      breaker = &tank.addComponent<MeshBreaker>();
    });
    engine->loadScene("Shatter");
    for (int i = 0; i < 10; ++i) engine->frame(kFrame);
  }
  // Starts the shattering; the next frame makes the pieces.
  void arm() { breaker->startRoutine(breaker->SplitMesh(false)); }
  void frame() { engine->frame(kFrame); }
};

// Shatters twice in the same scene; the second cycle tells retained capacity from a leak. Runs
// first, so no other benchmark's freed memory sits in the baseline.
void BM_MemoryAfterPiecesGone(benchmark::State& state) {
  struct Sample {
    long long heap = 0;
    long long resident = 0;
    void take() {
      heap = heapInUse();
      resident = residentBytes();
    }
  } before, peak, after, afterSecond;
  for (auto _ : state) {
    ShatterScene scene;
    before.take();
    scene.arm();
    scene.frame();
    scene.frame();
    peak.take();
    for (int i = 0; i < kFramesUntilAllGone; ++i) scene.frame();
    after.take();
    scene.arm();
    for (int i = 0; i < kFramesUntilAllGone + 1; ++i) scene.frame();
    afterSecond.take();
  }
  auto ratio = [](long long a, long long b) { return b > 0 ? static_cast<double>(a) / b : 0.0; };
  state.counters["rss_before_mb"] = static_cast<double>(before.resident) / (1 << 20);
  state.counters["rss_peak_mb"] = static_cast<double>(peak.resident) / (1 << 20);
  state.counters["rss_after_mb"] = static_cast<double>(after.resident) / (1 << 20);
  state.counters["rss_after_over_before"] = ratio(after.resident, before.resident);
  state.counters["rss_second_over_first"] = ratio(afterSecond.resident, after.resident);
  state.counters["heap_after_over_before"] = ratio(after.heap, before.heap);
}
BENCHMARK(BM_MemoryAfterPiecesGone)->Unit(benchmark::kMillisecond)->Iterations(1);

// Times `count` frames from frame `first` (1: the first) of a fresh scene, shattered just before
// frame 1 or not.
void timeFramesOfFreshScene(benchmark::State& state, bool shatter, int first, int count) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<ShatterScene>();
    if (shatter) scene->arm();
    for (int i = 1; i < first; ++i) scene->frame();
    state.ResumeTiming();
    for (int i = 0; i < count; ++i) scene->frame();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}

void BM_UnshatteredFrame(benchmark::State& state) { timeFramesOfFreshScene(state, false, 1, 1); }
BENCHMARK(BM_UnshatteredFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ShatteringFrame(benchmark::State& state) {
  timeFramesOfFreshScene(state, true, 1, 1);
  state.counters["pieces"] = 4.0 * kSegments;
}
BENCHMARK(BM_ShatteringFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Frame 2 has no physics step at 60 frames a second; the pieces' broadphase inserts land in the
// first frame that has one, so frames 2 and 3 are timed together.
void BM_UnshatteredNextFrame(benchmark::State& state) { timeFramesOfFreshScene(state, false, 2, 2); }
BENCHMARK(BM_UnshatteredNextFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FrameAfterShattering(benchmark::State& state) { timeFramesOfFreshScene(state, true, 2, 2); }
BENCHMARK(BM_FrameAfterShattering)->Unit(benchmark::kMillisecond)->Iterations(5);

// Frames 1 to 4 s after the shattering: the pieces fly, fall and settle on the floor.
void BM_FlyingFrame(benchmark::State& state) {
  ShatterScene scene;
  scene.arm();
  scene.frame();
  scene.frame();
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_FlyingFrame)->Unit(benchmark::kMillisecond)->Iterations(180);


}  // namespace

int main(int argc, char** argv) {
  // Prints the ratios the goals are stated in.
  bench::RatioReporter reporter([](const bench::RatioReporter& runs) {
    const char* memory = "BM_MemoryAfterPiecesGone/iterations:1";
    auto frame = [&](const char* label, const char* run, const char* without) {
      const double us = runs.microseconds(run);
      std::printf("%s: %.1f ms = %.2f x the 16.7 ms budget; %.1f ms more than the same frame "
                  "without it (%.2f ms)\n",
                  label, us / 1000.0, us / kFrameBudgetUs, (us - runs.microseconds(without)) / 1000.0,
                  runs.microseconds(without) / 1000.0);
    };
    frame("(a) shattering frame", "BM_ShatteringFrame/iterations:5", "BM_UnshatteredFrame/iterations:5");
    frame("(a') the two frames after it", "BM_FrameAfterShattering/iterations:5",
          "BM_UnshatteredNextFrame/iterations:5");
    std::printf("(b) frame with 10,000 flying pieces: %.2f x the 16.7 ms budget\n",
                runs.microseconds("BM_FlyingFrame/iterations:180") / kFrameBudgetUs);
    std::printf("(c) resident memory after all pieces are gone / before: %.3f (goal <= 1.1; "
                "%.1f MB before, %.1f MB at the peak; heap in use %.3f)\n",
                runs.counter(memory, "rss_after_over_before"), runs.counter(memory, "rss_before_mb"),
                runs.counter(memory, "rss_peak_mb"), runs.counter(memory, "heap_after_over_before"));
    std::printf("(c') resident memory after a second shattering / after the first: %.3f (no leak: 1)\n",
                runs.counter(memory, "rss_second_over_first"));
  });
  return bench::runBenchmarks(argc, argv, reporter);
}
