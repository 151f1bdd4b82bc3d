// Vehicle package cost against a baseline measured in the same run: a frame with one vehicle
// driving in circles under the follow camera vs a frame of an empty scene.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"
#include "support/BenchSupport.h"
#include "support/RatioReporter.h"

namespace {

using bench::kFrame;
using engine::GameObject;

void BM_EmptySceneFrame(benchmark::State& state) {
  auto e = bench::makeQuietEngine();
  for (auto _ : state) e->frame(kFrame);
}
BENCHMARK(BM_EmptySceneFrame);

void BM_DrivingVehicleFrame(benchmark::State& state) {
  auto e = bench::makeQuietEngine();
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

}  // namespace

int main(int argc, char** argv) {
  bench::RatioReporter reporter([](const bench::RatioReporter& runs) {
    if (double ratio = runs.ratio("BM_DrivingVehicleFrame", "BM_EmptySceneFrame"); ratio > 0) {
      std::printf("ratio driving vehicle frame / empty scene frame: %.1f\n", ratio);
    }
  });
  reporter.annotate("BM_DrivingVehicleFrame", "BM_EmptySceneFrame", "ratio_to_empty");
  return bench::runBenchmarks(argc, argv, reporter);
}
