// Mesh shattering cost against a baseline measured in the same run: a 10,000-triangle mesh over
// a static floor. (a) the frame that makes the 10,000 pieces vs an idle frame of the same scene;
// (b) a frame while the pieces fly and land vs the idle frame; (c) heap in use once every piece
// has removed itself vs before the shattering (goal: within 5%), and after a second shattering.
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
using engine::GameObject;

using bench::kFrame;
constexpr int kSegments = 2500;  // a cylinder of 4 * 2500 = 10,000 triangles
constexpr int kFramesUntilAllGone = 11 * 60;  // pieces live at most 10 s

// One run with the floor and the mesh to shatter, warmed by a few frames.
struct ShatterScene {
  std::unique_ptr<engine::Engine> engine;
  MeshBreaker* breaker = nullptr;

  ShatterScene() {
    engine = bench::makeQuietEngine();
    GameObject& floor = GameObject::create("Floor");
    floor.transform().setPosition({0.0f, -3.0f, 0.0f});
    floor.addComponent<engine::BoxCollider>().setSize({200.0f, 1.0f, 200.0f});
    GameObject& tank = GameObject::create("Tank");
    tank.addComponent<engine::MeshFilter>().setSharedMesh(engine::PrimitiveMesh::cylinder(kSegments));
    tank.addComponent<engine::MeshRenderer>().setSharedMaterial(
        std::make_shared<engine::Material>("Steel"));
    tank.addComponent<engine::BoxCollider>();
    breaker = &tank.addComponent<MeshBreaker>();
    for (int i = 0; i < 10; ++i) engine->frame(kFrame);
  }
  // Starts the shattering; the next frame makes the pieces.
  void arm() { breaker->startRoutine(breaker->SplitMesh(false)); }
  void frame() { engine->frame(kFrame); }
};

void BM_IdleFrame(benchmark::State& state) {
  ShatterScene scene;
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

void BM_ShatteringFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<ShatterScene>();
    scene->arm();
    state.ResumeTiming();
    scene->frame();
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  state.counters["pieces"] = 4.0 * kSegments;
}
BENCHMARK(BM_ShatteringFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

// Frames 1 to 4 s after the shattering: the pieces fly, fall and settle on the floor.
void BM_FlyingFrame(benchmark::State& state) {
  ShatterScene scene;
  scene.arm();
  scene.frame();
  scene.frame();
  for (auto _ : state) scene.frame();
}
BENCHMARK(BM_FlyingFrame)->Unit(benchmark::kMillisecond)->Iterations(180);

// Shatters twice in the same scene; the second cycle tells retained capacity from a leak.
void BM_HeapAfterPiecesGone(benchmark::State& state) {
  long long before = 0;
  long long peak = 0;
  long long after = 0;
  long long afterSecond = 0;
  for (auto _ : state) {
    ShatterScene scene;
    before = heapInUse();
    scene.arm();
    scene.frame();
    scene.frame();
    peak = heapInUse();
    for (int i = 0; i < kFramesUntilAllGone; ++i) scene.frame();
    after = heapInUse();
    scene.arm();
    for (int i = 0; i < kFramesUntilAllGone + 1; ++i) scene.frame();
    afterSecond = heapInUse();
  }
  state.counters["heap_before_kb"] = static_cast<double>(before) / 1024.0;
  state.counters["heap_peak_kb"] = static_cast<double>(peak) / 1024.0;
  state.counters["heap_after_kb"] = static_cast<double>(after) / 1024.0;
  state.counters["heap_after_second_kb"] = static_cast<double>(afterSecond) / 1024.0;
  state.counters["after_over_before"] = before > 0 ? static_cast<double>(after) / before : 0.0;
  state.counters["second_over_first"] = after > 0 ? static_cast<double>(afterSecond) / after : 0.0;
}
BENCHMARK(BM_HeapAfterPiecesGone)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  // Prints the ratios the goals are stated in.
  bench::RatioReporter reporter([](const bench::RatioReporter& runs) {
    const char* shattering = "BM_ShatteringFrame/iterations:5";
    const char* heap = "BM_HeapAfterPiecesGone/iterations:1";
    std::printf("ratio (a) shattering frame / idle frame: %.0f (%.2f us per piece)\n",
                runs.ratio(shattering, "BM_IdleFrame"),
                runs.microseconds(shattering) / (4.0 * kSegments));
    std::printf("ratio (b) frame with 10,000 flying pieces / idle frame: %.0f\n",
                runs.ratio("BM_FlyingFrame/iterations:180", "BM_IdleFrame"));
    std::printf("ratio (c) heap after all pieces are gone / before: %.3f (goal <= 1.05)\n",
                runs.counter(heap, "after_over_before"));
    std::printf("ratio (c') heap after a second shattering / after the first: %.3f (no leak: 1)\n",
                runs.counter(heap, "second_over_first"));
  });
  return bench::runBenchmarks(argc, argv, reporter);
}
