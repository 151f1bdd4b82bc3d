// Game scene costs, headless with an in-memory store, against the 16.7 ms frame budget (an empty
// frame, tens of nanoseconds, says nothing): (a) loading each of the seven scenes cold (a fresh
// run, nothing decoded yet), its build and its first frame, also against the real workload of (b)
// measured in the same run; (b) a gameplay frame while the vehicle drives through the first level
// at full throttle. A level is built at the end of the loading scene's wait, which decodes its
// assets beforehand (bench/loading_bench has the frames of that wait).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "support/BenchSupport.h"
#include "support/GameRun.h"
#include "support/PairedRatios.h"
#include "support/RatioReporter.h"

namespace {

using bench::kFrame;
using Ravelin::PrefsConstants;

using bench::GameRun;
constexpr const char* kDrivingRun = "BM_DrivingGameplayFrame";

// (a): each iteration is a fresh app run (so nothing is decoded or kept yet: a cold first entry)
// that opens the scene from the empty one, as a scene opened on a fresh start.
void sceneBuildAndFirstFrame(benchmark::State& state, const std::string& (*sceneName)()) {
  const std::string name = sceneName();
  for (auto _ : state) {
    state.PauseTiming();
    auto run = std::make_unique<GameRun>();
    state.ResumeTiming();
    run->load(name);
    state.PauseTiming();
    if (!run->showing(name)) state.SkipWithError(("the scene '" + name + "' did not open").c_str());
    state.counters["error_lines"] = run->errorLines;
    run.reset();
    state.ResumeTiming();
  }
}

using bench::SceneCase;
const auto& kScenes = bench::kGameScenes;

std::string sceneRun(const SceneCase& scene) {
  return std::string("BM_SceneBuildAndFirstFrame/") + scene.label;
}

// (b): the first level at full throttle. Each drive reloads the level, confirms the objective
// and drives 1 s before its frames count; 4 s later the vehicle has passed two of the three
// checkpoints, so every measured frame is one of a running level.
constexpr int kFramesPerDrive = 240;

void BM_DrivingGameplayFrame(benchmark::State& state) {
  GameRun run;
  bench::Drive drive = bench::startDrive(run, kFramesPerDrive);
  if (!bench::levelRunning(drive)) {
    state.SkipWithError("the first level did not start with a vehicle to drive");
    return;
  }
  int drives = 1;
  double metres = 0.0;
  for (auto _ : state) {
    run.engine->frame(kFrame);
    if (--drive.framesLeft > 0) continue;
    state.PauseTiming();
    if (!bench::levelRunning(drive)) {
      state.SkipWithError("the level ended while its frames were measured");
      break;
    }
    const engine::Vector3 reached = drive.controller->currentVehicle->transform().position();
    metres += engine::Vector3::distance(reached, drive.start);
    drive = bench::startDrive(run, kFramesPerDrive);
    ++drives;
    state.ResumeTiming();
  }
  state.counters["drives"] = drives;
  state.counters["metres_per_drive"] = drives > 1 ? metres / (drives - 1) : 0.0;
  state.counters["error_lines"] = run.errorLines;
}

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter([](const bench::RatioReporter& runs) {
    for (const SceneCase& scene : kScenes) {
      char detail[64];
      std::snprintf(detail, sizeof detail, "x the budget, %.1f gameplay frames",
                    runs.ratio(sceneRun(scene), kDrivingRun));
      bench::printFigure(std::string("scene: ") + scene.label + " cold build and first frame, headless",
                         runs.ofBudget(sceneRun(scene)), detail, 1.0);
    }
    bench::printFigure("scene: gameplay frame while driving, headless", runs.ofBudget(kDrivingRun),
                       "x the budget", 0.25);
  });
  // The driving frame runs first: the scene loads are stated in its frames too.
  benchmark::RegisterBenchmark(kDrivingRun, BM_DrivingGameplayFrame);
  reporter.annotateBudget(kDrivingRun);
  for (const SceneCase& scene : kScenes) {
    benchmark::RegisterBenchmark(sceneRun(scene).c_str(), sceneBuildAndFirstFrame, scene.name)
        ->Unit(benchmark::kMicrosecond);
    reporter.annotateBudget(sceneRun(scene));
    reporter.annotate(sceneRun(scene), kDrivingRun, "gameplay_frames");
  }
  return bench::runBenchmarks(argc, argv, reporter);
}
