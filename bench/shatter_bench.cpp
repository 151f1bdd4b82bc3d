// Mesh shattering against raw Bullet making the same pieces, measured in the same process, pair
// by pair, at 10,000 and 40,000 pieces (a cylinder of 4 triangles a segment over a static floor):
// (a) making the pieces, the frames until their first physics steps have run, against the same
// bodies (shape, pose, mass, velocity read from the engine's pieces) made in a plain
// btDiscreteDynamicsWorld and stepped as often; (b) a frame while the pieces fly and land, blocks
// of 6 frames (5 physics steps) against 5 raw steps of the same bodies, alternated, 1 to 4 s
// after the shattering; (c) the scene switch with every piece alive (the load frame) against
// removing and freeing the raw bodies; (d) resident memory 4 s after every piece has removed
// itself against before the shattering, and after a second shattering against the first.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "physics/MeshBreaker.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BulletAccess.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "support/BenchSupport.h"
#include "support/PairedRatios.h"
#include "support/RawBulletWorld.h"

namespace {

using bench::kFrame;
using bench::secondsOf;
using engine::GameObject;

constexpr btScalar kStep = 0.02f;               // the engine's fixed step
constexpr int kFramesUntilAllGone = 11 * 60;    // pieces live at most 10 s
constexpr int kFramesAfterGone = 4 * 60;

// One run with the floor and the mesh to shatter, warmed by a few frames.
struct ShatterScene {
  std::unique_ptr<engine::Engine> engine;
  MeshBreaker* breaker = nullptr;

  // Loads the scene as the game loads its scenes, so the engine starts counting from it.
  explicit ShatterScene(int segments) {
    engine = bench::makeQuietEngine();
    engine->registerScene("Empty", [] {});
    engine->registerScene("Shatter", [this, segments] {
      GameObject& floor = GameObject::create("Floor");
      floor.transform().setPosition({0.0f, -3.0f, 0.0f});
      floor.addComponent<engine::BoxCollider>().setSize({200.0f, 1.0f, 200.0f});
      GameObject& tank = GameObject::create("Tank");
      tank.addComponent<engine::MeshFilter>().setSharedMesh(engine::PrimitiveMesh::cylinder(segments));
      tank.addComponent<engine::MeshRenderer>().setSharedMaterial(std::make_shared<engine::Material>("Steel"));
      tank.addComponent<engine::BoxCollider>();
      breaker = &tank.addComponent<MeshBreaker>();
    });
    engine->loadScene("Shatter");
    for (int i = 0; i < 10; ++i) engine->frame(kFrame);
  }
  // Starts the shattering; the next frame makes the pieces.
  void arm() { breaker->startRoutine(breaker->SplitMesh(false)); }
  void frame() { engine->frame(kFrame); }
  // Returns the Bullet bodies of the live pieces.
  std::vector<btRigidBody*> pieces() {
    std::vector<btRigidBody*> bodies;
    engine->forEachObject([&bodies](GameObject& go) {
      if (go.name().rfind("Triangle", 0) != 0) return;
      if (auto* rb = go.getComponent<engine::Rigidbody>()) {
        if (btRigidBody* body = engine::bulletBody(*rb)) bodies.push_back(body);
      }
    });
    return bodies;
  }
};

// What a raw Bullet program needs to make one piece as the engine made it.
struct PieceState {
  btVector3 halfExtents;
  btTransform pose;
  btVector3 velocity;
  btVector3 spin;
  btScalar mass;
};

std::vector<PieceState> snapshot(const std::vector<btRigidBody*>& bodies) {
  std::vector<PieceState> states;
  for (const btRigidBody* b : bodies) {
    btVector3 half(0.05f, 0.05f, 0.05f);
    if (const auto* box = dynamic_cast<const btBoxShape*>(b->getCollisionShape())) {
      half = box->getHalfExtentsWithMargin();
    }
    states.push_back({half, b->getWorldTransform(), b->getLinearVelocity(), b->getAngularVelocity(),
                      b->getInvMass() > 0 ? 1 / b->getInvMass() : btScalar(1)});
  }
  return states;
}

// The same floor and pieces in a plain Bullet world; pieces collide with the floor only, as the
// engine's particle layer does.
struct RawShatter : RawBulletWorld {
  static constexpr int kFloorGroup = 1;
  static constexpr int kPieceGroup = 2;
  btBoxShape floorShape{btVector3(100, 0.5f, 100)};
  std::unique_ptr<btRigidBody> floor;
  std::vector<std::unique_ptr<btBoxShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;

  RawShatter() {
    world.setGravity(btVector3(0, -9.81f, 0));
    btTransform pose;
    pose.setIdentity();
    pose.setOrigin(btVector3(0, -3, 0));
    floor = std::make_unique<btRigidBody>(0, nullptr, &floorShape);
    floor->setWorldTransform(pose);
    world.addRigidBody(floor.get(), kFloorGroup, kFloorGroup | kPieceGroup);
  }
  ~RawShatter() {
    removeAll();
    world.removeRigidBody(floor.get());
  }
  void make(const std::vector<PieceState>& states) {
    for (const PieceState& s : states) {
      shapes.push_back(std::make_unique<btBoxShape>(s.halfExtents));
      btVector3 inertia(0, 0, 0);
      shapes.back()->calculateLocalInertia(s.mass, inertia);
      bodies.push_back(std::make_unique<btRigidBody>(s.mass, nullptr, shapes.back().get(), inertia));
      btRigidBody& b = *bodies.back();
      b.setWorldTransform(s.pose);
      b.setLinearVelocity(s.velocity);
      b.setAngularVelocity(s.spin);
      world.addRigidBody(&b, kPieceGroup, kFloorGroup);
    }
  }
  void step(int steps) {
    for (int i = 0; i < steps; ++i) world.stepSimulation(kStep, 0);
  }
  void removeAll() {
    for (auto& b : bodies) world.removeRigidBody(b.get());
    bodies.clear();
    shapes.clear();
  }
};

struct Figures {
  bench::PairedRatios making, flying, switching;
};

// One round: a fresh scene shattered, its making, flight and switch each paired with raw Bullet.
void round(int segments, Figures& figures) {
  ShatterScene scene(segments);
  // Frames 1 to 3: the pieces are made, then the first frames with a physics step insert them in
  // the broadphase and step them (2 steps in the 3 frames).
  scene.arm();
  const double engineMaking = secondsOf([&scene] {
    for (int i = 0; i < 3; ++i) scene.frame();
  });
  const std::vector<PieceState> states = snapshot(scene.pieces());
  auto raw = std::make_unique<RawShatter>();
  const double rawMaking = secondsOf([&raw, &states] {
    raw->make(states);
    raw->step(2);
  });
  figures.making.add(engineMaking, rawMaking);
  for (int i = 0; i < 57; ++i) scene.frame();  // 1 s in
  raw->removeAll();
  raw->make(snapshot(scene.pieces()));  // from here both worlds fly the same bodies
  for (int block = 0; block < 36; ++block) {  // 3.6 s
    const double engineBlock = secondsOf([&scene] {
      for (int i = 0; i < 6; ++i) scene.frame();
    });
    const double rawBlock = secondsOf([&raw] { raw->step(5); });
    figures.flying.add(engineBlock, rawBlock);
  }
  const double engineSwitch = secondsOf([&scene] {
    scene.engine->loadScene("Empty");
    scene.frame();
  });
  const double rawSwitch = secondsOf([&raw] { raw->removeAll(); });
  figures.switching.add(engineSwitch, rawSwitch);
}

double megabytes(long long bytes) { return static_cast<double>(bytes) / (1 << 20); }

void memoryFigures() {
  ShatterScene scene(2500);
  const long long before = bench::residentBytes();
  const long long fileBefore = bench::residentFileBytes();
  const long long heapBefore = bench::heapInUse();
  scene.arm();
  scene.frame();
  scene.frame();
  const long long peak = bench::residentBytes();
  for (int i = 0; i < kFramesUntilAllGone + kFramesAfterGone; ++i) scene.frame();
  const long long after = bench::residentBytes();
  const long long fileAfter = bench::residentFileBytes();
  const long long heapAfter = bench::heapInUse();
  scene.arm();
  for (int i = 0; i < kFramesUntilAllGone + kFramesAfterGone + 1; ++i) scene.frame();
  const long long second = bench::residentBytes();
  char detail[256];
  std::snprintf(detail, sizeof detail,
                "(%.1f MB before, %.1f MB at the peak, %.1f MB after, of which file-backed %.2f -> %.2f MB:"
                " code first run by the shattering; heap in use %.3f)",
                megabytes(before), megabytes(peak), megabytes(after), megabytes(fileBefore), megabytes(fileAfter),
                heapBefore > 0 ? static_cast<double>(heapAfter) / heapBefore : 0.0);
  bench::printFigure("shatter: resident memory 4 s after 10k pieces are gone / before",
                     static_cast<double>(after) / before, detail, 1.05);
  bench::printFigure("shatter: resident memory after a second shattering / after the first",
                     static_cast<double>(second) / after, "(no leak: 1)", 1.05);
}

}  // namespace

int main() {
  // Memory first, so no other case's freed memory sits in its baseline.
  memoryFigures();
  const struct {
    const char* label;
    int segments;
    int rounds;
  } sizes[] = {{"10k", 2500, 3}, {"40k", 10000, 2}};
  for (const auto& size : sizes) {
    Figures figures;
    for (int r = 0; r < size.rounds; ++r) round(size.segments, figures);
    const std::string pieces = std::string(size.label) + " pieces";
    char ms[96];
    std::snprintf(ms, sizeof ms, "%s; %.1f ms vs %.1f ms", figures.making.describe().c_str(),
                  figures.making.caseMs(), figures.making.baselineMs());
    bench::printFigure("shatter: making " + pieces + " / raw Bullet", figures.making.ratio(), ms, 1.15);
    std::snprintf(ms, sizeof ms, "%s; %.2f ms a frame vs %.2f ms", figures.flying.describe().c_str(),
                  figures.flying.caseMs() / 6, figures.flying.baselineMs() / 6);
    bench::printFigure("shatter: flying frame, " + pieces + " / raw Bullet", figures.flying.ratio(), ms, 1.15);
    std::snprintf(ms, sizeof ms, "(engine %.1f ms, raw removal %.1f ms; ratio %.3f %s)",
                  figures.switching.caseMs(), figures.switching.baselineMs(), figures.switching.ratio(),
                  figures.switching.describe().c_str());
    if (size.segments == 2500) {
      bench::printFigure("shatter: scene switch with " + pieces + " alive, ms", figures.switching.caseMs(), ms, 30.0);
    } else {
      bench::printFigure("shatter: scene switch with " + pieces + " alive / raw Bullet removing them",
                         figures.switching.ratio(), ms, 1.15);
    }
  }
  return 0;
}
