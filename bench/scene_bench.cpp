// Game scene costs, headless with an in-memory store: (a) the cold first entry of the world
// scenes (a fresh run each time, so no file is decoded or cached yet), its build and first frame,
// against the same scene made by raw calls in another fresh run (bench/support/SceneCopy: the same
// files decoded by their decoders, the same objects, meshes, materials, colliders and bodies made
// object by object, without the builders, game behaviours or UI), the two alternated pair by
// pair; (b) the cold first entry of every scene against the 16.7 ms frame budget and the driving
// frame of (c); (c) a gameplay frame while the vehicle drives through the first level at full
// throttle. A level is built at the end of the loading scene's wait, which decodes its assets
// beforehand (bench/loading_bench has the frames of that wait).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/PrefsConstants.h"
#include "level/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "support/BenchSupport.h"
#include "support/GameRun.h"
#include "support/PairedRatios.h"
#include "support/RatioReporter.h"
#include "support/SceneCopy.h"

namespace {

using bench::kFrame;
using Ravelin::PrefsConstants;

using bench::GameRun;
using bench::SceneCopy;
constexpr const char* kDrivingRun = "BM_DrivingGameplayFrame";

// (b): each iteration is a fresh app run (so nothing is decoded or kept yet: a cold first entry)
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

// (c): the first level at full throttle. Each drive reloads the level, confirms the objective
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

constexpr const char* kCopyScene = "Raw Copy";
constexpr int kColdPairs = 10;

std::set<const engine::GameObject*> objectsOf(engine::Engine& e) {
  std::set<const engine::GameObject*> objects;
  e.forEachObject([&objects](engine::GameObject& go) { objects.insert(&go); });
  return objects;
}

// (a): the scene's cold entry against its raw copy, each in a fresh run, the order alternated.
void coldAgainstRawCalls(const SceneCase& scene) {
  const std::string name = scene.name();
  SceneCopy copy;
  int errorLines = 0;
  {
    GameRun run;
    const auto before = objectsOf(*run.engine);
    run.load(name);
    copy = SceneCopy::take(*run.engine, before);
  }
  bench::PairedRatios pairs;
  std::vector<double> decoding;  // seconds of each raw copy spent decoding
  for (int i = 0; i < kColdPairs; ++i) {
    double entry = 0;
    double raw = 0;
    const auto builder = [&] {
      GameRun run;
      entry = bench::secondsOf([&run, &name] { run.load(name); });
      if (!run.showing(name)) ++errorLines;
      errorLines += run.errorLines;
    };
    const auto rawCalls = [&] {
      GameRun run;
      run.engine->registerScene(kCopyScene, [&copy, &decoding] { decoding.push_back(copy.build()); });
      raw = bench::secondsOf([&run] { run.load(kCopyScene); });
      errorLines += run.errorLines;
    };
    if (i % 2 == 0) {
      builder();
      rawCalls();
    } else {
      rawCalls();
      builder();
    }
    pairs.add(entry, raw);
  }
  std::sort(decoding.begin(), decoding.end());
  char detail[240];
  std::snprintf(detail, sizeof detail,
                "%s; %.1f ms vs %.1f ms (%.1f ms of it decoding); %zu objects, %zu files; %d error lines",
                pairs.describe().c_str(), pairs.caseMs(), pairs.baselineMs(),
                decoding.empty() ? 0.0 : decoding[decoding.size() / 2] * 1000, copy.objectCount(),
                copy.fileCount(), errorLines);
  bench::printFigure(std::string("scene: ") + scene.label + " cold entry, headless / the same made by raw calls",
                     pairs.ratio(), detail, 1.3);
}

}  // namespace

int main(int argc, char** argv) {
  for (const SceneCase& scene : kScenes) {
    const std::string label = scene.label;
    if (label == "GamePlay" || label == "Garage") coldAgainstRawCalls(scene);
  }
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
