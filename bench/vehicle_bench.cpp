// Vehicle package cost against a baseline measured in the same run: a frame with one vehicle
// driving in circles under the follow camera vs a frame of an empty scene.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"

namespace {

using engine::GameObject;

constexpr double kFrame = 1.0 / 60.0;

std::unique_ptr<engine::Engine> makeEngine() {
  engine::Log::setEchoToStderr(false);
  auto e = std::make_unique<engine::Engine>();
  e->frame(kFrame);
  return e;
}

void BM_EmptySceneFrame(benchmark::State& state) {
  auto e = makeEngine();
  for (auto _ : state) e->frame(kFrame);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_DrivingVehicleFrame(benchmark::State& state) {
  auto e = makeEngine();
  GameObject& ground = GameObject::create("Ground");
  ground.transform().setPosition({0, -1, 0});
  ground.addComponent<engine::BoxCollider>().setSize({2000, 2, 2000});
  engine::VehicleController& vehicle = engine::VehicleFactory::create({});
  GameObject& rig = GameObject::create("Vehicle Camera");
  GameObject::create("Camera", &rig.transform()).addComponent<engine::Camera>();
  rig.addComponent<engine::FollowCamera>();
  // Circles stay on the ground however long the benchmark runs.
  e->input().setAxis("Throttle", 0.6f);
  e->input().setAxis("Steer", 0.5f);
  for (int i = 0; i < 120; ++i) e->frame(kFrame);
  for (auto _ : state) e->frame(kFrame);
  state.counters["wheels_on_ground"] = vehicle.wheelsOnGround();
}
BENCHMARK(BM_DrivingVehicleFrame);

// Prints the ratio of the two frames and keeps it as a counter of the vehicle run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> annotated = runs;
    for (Run& r : annotated) {
      times_[r.benchmark_name()] = r.GetAdjustedRealTime();
      if (r.benchmark_name() == "BM_DrivingVehicleFrame" && times_.count("BM_EmptySceneFrame") &&
          times_["BM_EmptySceneFrame"] > 0) {
        r.counters["ratio_to_empty"] = r.GetAdjustedRealTime() / times_["BM_EmptySceneFrame"];
      }
    }
    ConsoleReporter::ReportRuns(annotated);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (times_.count("BM_DrivingVehicleFrame") && times_["BM_EmptySceneFrame"] > 0) {
      std::printf("ratio driving vehicle frame / empty scene frame: %.1f\n",
                  times_["BM_DrivingVehicleFrame"] / times_["BM_EmptySceneFrame"]);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
