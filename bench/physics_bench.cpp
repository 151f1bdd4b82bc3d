// Physics layer cost against raw Bullet in the same run: 1,000 dynamic boxes dropped onto a
// ground plane and stepped for 3 s (150 steps) while they land and settle, once through the
// engine (frames of one physics step, transforms written back, notifications) and once as the
// same bodies in a plain btDiscreteDynamicsWorld. Goal: engine / raw <= 1.3. The goal figure
// comes from paired runs after the table: each round settles the boxes once each way, back to
// back, and the median of the rounds' ratios is printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/BenchSupport.h"
#include "support/PairedRatios.h"
#include "support/RatioReporter.h"
#include "support/RawBulletWorld.h"

namespace {

constexpr int kBodies = 1000;
constexpr int kSteps = 150;
constexpr float kStep = 0.02f;

// Where box i starts: a 40 x 25 grid, staggered heights and turns so landings differ.
btTransform startPose(int i) {
  btTransform t;
  t.setIdentity();
  t.setOrigin(btVector3((i % 40) * 1.5f, 1.0f + (i % 7) * 0.3f, (i / 40) * 1.5f));
  t.setRotation(btQuaternion(btVector3(0, 1, 0), (i % 11) * 0.1f));
  return t;
}

// Settles the boxes through the engine; returns the seconds of the steps after the first.
double engineSettling() {
  auto e = std::make_unique<engine::Engine>();
  engine::GameObject& ground = engine::GameObject::create("Ground");
  ground.transform().setPosition({30, -0.5f, 20});
  ground.addComponent<engine::BoxCollider>().setSize({200, 1, 200});
  for (int i = 0; i < kBodies; ++i) {
    btTransform t = startPose(i);
    engine::GameObject& go = engine::GameObject::create("Box");
    go.transform().setPosition({t.getOrigin().x(), t.getOrigin().y(), t.getOrigin().z()});
    btQuaternion q = t.getRotation();
    go.transform().setRotation({q.x(), q.y(), q.z(), q.w()});
    go.addComponent<engine::BoxCollider>();
    go.addComponent<engine::Rigidbody>();
  }
  e->frame(kStep);  // builds the world and takes the first step
  return bench::secondsOf([&e] {
    for (int s = 1; s < kSteps; ++s) e->frame(kStep);
  });
}

void BM_EngineSettlingBoxes(benchmark::State& state) {
  engine::Log::setEchoToStderr(false);
  for (auto _ : state) state.SetIterationTime(engineSettling());
}
BENCHMARK(BM_EngineSettlingBoxes)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// Settles the same boxes in a plain Bullet world; returns the seconds of the steps after the first.
double rawSettling() {
  RawBulletWorld raw;
  btDiscreteDynamicsWorld& world = raw.world;
  world.setGravity(btVector3(0, -9.81f, 0));
  btBoxShape groundShape(btVector3(100, 0.5f, 100));
  btTransform groundPose;
  groundPose.setIdentity();
  groundPose.setOrigin(btVector3(30, -0.5f, 20));
  btDefaultMotionState groundMotion(groundPose);
  btRigidBody groundBody(0, &groundMotion, &groundShape);
  world.addRigidBody(&groundBody);
  btBoxShape boxShape(btVector3(0.5f, 0.5f, 0.5f));
  btVector3 inertia;
  boxShape.calculateLocalInertia(1, inertia);
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  for (int i = 0; i < kBodies; ++i) {
    motions.push_back(std::make_unique<btDefaultMotionState>(startPose(i)));
    bodies.push_back(std::make_unique<btRigidBody>(1, motions.back().get(), &boxShape, inertia));
    world.addRigidBody(bodies.back().get());
  }
  world.stepSimulation(kStep, 0);
  const double seconds = bench::secondsOf([&world] {
    for (int s = 1; s < kSteps; ++s) world.stepSimulation(kStep, 0);
  });
  for (auto& b : bodies) world.removeRigidBody(b.get());
  world.removeRigidBody(&groundBody);
  return seconds;
}

void BM_RawBulletSettlingBoxes(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(rawSettling());
}
BENCHMARK(BM_RawBulletSettlingBoxes)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Prints the ratio the goal is stated in.
  bench::RatioReporter reporter([](const bench::RatioReporter& runs) {
    const double ratio = runs.ratio("BM_EngineSettlingBoxes/iterations:5/manual_time",
                                    "BM_RawBulletSettlingBoxes/iterations:5/manual_time");
    std::printf("ratio engine frames / raw Bullet steps, 1,000 settling boxes: %.2f (goal <= 1.3)\n",
                ratio);
  });
  const int code = bench::runBenchmarks(argc, argv, reporter);
  bench::PairedRatios pairs;
  for (int round = 0; round < 8; ++round) {
    const double engineSeconds = engineSettling();
    pairs.add(engineSeconds, rawSettling());
  }
  bench::printFigure("physics: 1,000 settling boxes, engine / raw Bullet", pairs.ratio(), pairs.describe(), 1.3);
  return code;
}
