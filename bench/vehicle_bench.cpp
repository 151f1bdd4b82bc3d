// Vehicle package cost: a frame with one vehicle driving in circles under the follow camera,
// against the 16.7 ms frame budget (an empty frame, tens of nanoseconds, says nothing).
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
#include "support/PairedRatios.h"
#include "support/RatioReporter.h"

namespace {

using bench::kFrame;
using engine::GameObject;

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
    if (double share = runs.ofBudget("BM_DrivingVehicleFrame"); share > 0) {
      bench::printFigure("vehicle: driving frame / the 16.7 ms budget", share, "(no raw-Bullet baseline yet)", 0.05);
    }
  });
  reporter.annotateBudget("BM_DrivingVehicleFrame");
  return bench::runBenchmarks(argc, argv, reporter);
}
