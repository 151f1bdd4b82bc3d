/*
 * Checks colliders through the engine: fitting a box to its mesh, raycasts, layer filtering,
 * compound bodies and moving bodies between scenes. Most tests build objects with the shared box
 * helpers, run frames of exactly one physics step and then read positions, ray hits or the lines a
 * Recorder collected. Boxes get a Rigidbody only when given a mass, so the others act as fixed
 * ground or as parts of a parent's body. Where bad input is tried, the fixture's log must show
 * exactly one error.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/MeshFilter.h"
#include "support/EngineFixture.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::Vector3;
using physics_test::box;
using physics_test::kStep;
using physics_test::Recorder;

class ColliderTest : public testing_support::EngineFixture {};

// One triangle with bounds from (-1, 0, -2) to (3, 2, 2), so centre (1, 1, 0) and size (4, 2, 4).
// Being off-centre, it shows whether the box took over the centre as well as the size.
std::shared_ptr<engine::Mesh> spanMesh() {
  auto mesh = std::make_shared<engine::Mesh>("Span");
  mesh->setVertices({{-1, 0, -2}, {3, 2, 2}, {3, 0, -2}});
  mesh->setTriangles({0, 1, 2});
  return mesh;
}

TEST_F(ColliderTest, BoxFitsTheMeshBoundsUnlessASizeWasSet) {
  loadSceneNow("Fit", [] {
    GameObject& fitted = GameObject::create("Fitted");
    fitted.transform().setPosition({10, 0, 0});
    fitted.transform().setLocalScale({2, 2, 2});
    fitted.addComponent<BoxCollider>();  // before the filter: fitting waits for the built scene
    fitted.addComponent<engine::MeshFilter>().setSharedMesh(spanMesh());
    GameObject& sized = GameObject::create("Sized");
    sized.addComponent<engine::MeshFilter>().setSharedMesh(spanMesh());
    sized.addComponent<BoxCollider>().setSize({1, 1, 1});
  });
  auto* fitted = engine::findObjectByName("Fitted")->getComponent<BoxCollider>();
  EXPECT_EQ(fitted->center(), Vector3(1, 1, 0));
  EXPECT_EQ(fitted->size(), Vector3(4, 2, 4));
  // World bounds apply scale, then position: centre x is 10 + 2 * 1 = 12, centre y 2 * 1 = 2, and
  // the sides along x and z 2 * 4 = 8.
  const engine::Bounds world = fitted->bounds();
  EXPECT_NEAR(world.center.x, 12.0f, 1e-4f);
  EXPECT_NEAR(world.center.y, 2.0f, 1e-4f);
  EXPECT_NEAR(world.size().x, 8.0f, 1e-4f);
  EXPECT_NEAR(world.size().z, 8.0f, 1e-4f);
  auto* sized = engine::findObjectByName("Sized")->getComponent<BoxCollider>();
  // Setting a size turns off the whole fit: the centre stays at zero too, although the mesh is
  // off-centre.
  EXPECT_EQ(sized->size(), Vector3::one());
  EXPECT_EQ(sized->center(), Vector3::zero());
}

TEST_F(ColliderTest, RaycastFindsTheNearestColliderInTheMask) {
  GameObject& nearBox = box("Near", {0, 0, 5}, Vector3::one(), 1.0f);
  nearBox.getComponent<Rigidbody>()->setUseGravity(false);
  nearBox.setLayer(3);
  box("Far", {0, 0, 10}, Vector3::one());
  physics_test::triggerBox("Zone", {0, 0, 2}, Vector3::one());

  RaycastHit hit;
  // The front face of Near is at 5 - 0.5 = 4.5. Zone lies closer, at 1.5, but triggers are left
  // out unless asked for.
  ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), 100.0f, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Near");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.rigidbody.get(), nearBox.getComponent<Rigidbody>());

  // Clearing bit 3 of the mask hides Near. Far was made without a mass, so its hit carries no
  // rigidbody, and the one from the earlier hit must be overwritten.
  ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), 100.0f, hit, ~(1 << 3)));
  EXPECT_EQ(hit.collider->gameObject().name(), "Far");
  EXPECT_EQ(hit.rigidbody, nullptr);

  ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), 100.0f, hit, Physics::kAllLayers, true));
  EXPECT_EQ(hit.collider->gameObject().name(), "Zone");

  // The front face of Far is at 9.5, beyond the 4 m reach. A plain miss logs nothing, while the
  // zero direction below is an error.
  EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), 4.0f, hit, ~(1 << 3)));
  EXPECT_EQ(log.errorCount(), 0);
  EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::zero(), 10.0f, hit));
  EXPECT_EQ(log.errorCount(), 1);
}

// Bodies made in a burst join the broadphase lazily; a raycast in the same frame still sees them.
TEST_F(ColliderTest, RaycastSeesABurstOfNewBodiesAtOnce) {
  runFrames(1, kStep);
  // The pieces share ten columns at the same height, so a ray down at x = 3 meets a top face at 5
  // + 0.1 = 5.1.
  for (int i = 0; i < 500; ++i) {
    box("Piece", {static_cast<float>(i % 10), 5.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, 0.1f)
        .setLayer(engine::Layers::kParticles);
  }
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::raycast({3.0f, 20.0f, 0.0f}, {0, -1, 0}, 50.0f, hit));
  EXPECT_NEAR(hit.point.y, 5.1f, 0.01f);
}

TEST_F(ColliderTest, RaycastIsExactOnALargeBox) {
  // The top is at -10 + 10 = 0. The rays start 0.6 above it, some near the edges at 1000, where an
  // error that grows with the size of the box would show.
  box("Ground", {0, -10, 0}, {2000, 20, 2000});
  for (engine::Vector3 from : {engine::Vector3{3, 0.6f, 7}, engine::Vector3{700, 0.6f, -300},
                               engine::Vector3{-950, 0.6f, 990}}) {
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::raycast(from, {0, -1, 0}, 5.0f, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << from.x;
  }
}

TEST_F(ColliderTest, StaticColliderFollowsItsMovedTransform) {
  GameObject& wall = box("Wall", {0, 0, 5}, Vector3::one());
  RaycastHit hit;
  runFrames(1, kStep);
  ASSERT_TRUE(Physics::raycast(Vector3::zero(), Vector3::forward(), 20.0f, hit));
  // The wall now spans x from 3.5 to 4.5, so the old ray along x = 0 must miss. The frame after
  // the move lets physics take up the new position.
  wall.transform().setPosition({4, 0, 5});
  runFrames(1, kStep);
  EXPECT_FALSE(Physics::raycast(Vector3::zero(), Vector3::forward(), 20.0f, hit));
  ASSERT_TRUE(Physics::raycast({4, 0, 0}, Vector3::forward(), 20.0f, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
}

TEST_F(ColliderTest, LayerMatrixDecidesWhoPassesThrough) {
  struct Case {
    int fallingLayer;
    int groundLayer;
    bool ignore;  // set for the pair before the drop
    bool rests;
  };
  const Case cases[] = {
      {10, 11, false, true},
      {10, 11, true, false},
      {engine::Layers::kParticles, engine::Layers::kParticles, false, false},  // ignored by default
      {engine::Layers::kParticles, 0, false, true},
  };
  for (const Case& c : cases) {
    if (c.ignore) Physics::ignoreLayerCollision(c.fallingLayer, c.groundLayer);
    // Equal layers stand for "ignored by default" only in this table, where the particle pair is
    // the one such row. It is not a rule for other layers.
    EXPECT_EQ(Physics::getIgnoreLayerCollision(c.fallingLayer, c.groundLayer), c.fallingLayer == c.groundLayer || c.ignore);
    GameObject& ground = box("Ground", {0, -0.5f, 0}, {4, 1, 4});
    ground.setLayer(c.groundLayer);
    GameObject& crate = box("Crate", {0, 1, 0}, Vector3::one(), 1.0f);
    crate.setLayer(c.fallingLayer);
    runSeconds(1.0, kStep);
    // A crate that rests has its centre at 0.5; one that passes through falls nearly 5 m in the
    // second, from 1 to about -3.9. The sign of y tells them apart.
    EXPECT_EQ(crate.transform().position().y > 0.0f, c.rests) << c.fallingLayer << " on " << c.groundLayer;
    engine::destroy(ground);
    engine::destroy(crate);
    // The matrix outlives the objects, so the pair is set back here. The frame below lets the
    // destroyed boxes go before the next case builds in the same place.
    if (c.ignore) Physics::ignoreLayerCollision(c.fallingLayer, c.groundLayer, false);
    runFrames(1, kStep);
  }
  // Layer 40 is out of range. The single error also shows that the valid calls above logged none.
  Physics::ignoreLayerCollision(40, 1);
  EXPECT_EQ(log.errorCount(), 1);
}

TEST_F(ColliderTest, ChildCollidersFormOneCompoundThatReportsTheRootBody) {
  GameObject& ground = box("Ground", {0, -0.5f, 0}, {10, 1, 10});
  auto& groundHears = ground.addComponent<Recorder>();
  GameObject& zone = physics_test::triggerBox("Zone", {0, 2, 0}, {4, 1, 4});
  auto& zoneHears = zone.addComponent<Recorder>();

  GameObject& car = GameObject::create("Car");
  car.setTag("Player");
  // Set before the children are made: they are placed in world space, and moving the car later
  // would carry them along.
  car.transform().setPosition({0, 4, 0});
  auto& body = car.addComponent<Rigidbody>();
  auto& carHears = car.addComponent<Recorder>();
  // Mass 0 gives the box no Rigidbody of its own, so its collider joins the car's body.
  GameObject& wheel = box("Wheel", {1, 4, 0}, {0.5f, 0.5f, 0.5f}, 0.0f, &car.transform());
  box("Bumper", {-1, 4, 0}, {0.5f, 0.5f, 0.5f}, 0.0f, &car.transform());
  auto& wheelHears = wheel.addComponent<Recorder>();

  EXPECT_EQ(wheel.getComponent<BoxCollider>()->attachedRigidbody().get(), &body);
  runSeconds(2.0, kStep);

  // The trigger names the colliders that went through it; the car hears the trigger.
  EXPECT_EQ(zoneHears.count("enter:Wheel"), 1);
  EXPECT_EQ(zoneHears.count("enter:Bumper"), 1);
  EXPECT_EQ(zoneHears.count("exit:Wheel"), 1);
  EXPECT_EQ(carHears.count("enter:Zone"), 2) << "once per collider of the body";
  EXPECT_EQ(wheelHears.count("enter:Zone"), 1);

  // The ground met one party: the car's body, its object and tag.
  ASSERT_EQ(groundHears.collisions.size(), 1u);
  const engine::Collision& hit = groundHears.collisions.front();
  EXPECT_EQ(hit.gameObject.get(), &car);
  EXPECT_EQ(hit.gameObject->tag(), "Player");
  EXPECT_EQ(hit.rigidbody.get(), &body);
  // Both boxes land together, so either may be the one named.
  EXPECT_TRUE(hit.collider->gameObject().name() == "Wheel" || hit.collider->gameObject().name() == "Bumper");
  EXPECT_GT(hit.contactCount(), 0);
  // The boxes' undersides fall 3.75 m, about 8.6 m/s without drag. The bound is loose, but a
  // velocity read after the impact, near zero, would fail it.
  EXPECT_LT(hit.relativeVelocity.y, -3.0f) << "the car came down at impact speed";
  EXPECT_EQ(carHears.count("collide:Ground"), 1);
  EXPECT_EQ(wheelHears.count("collide:Ground"), 1);
  EXPECT_NEAR(car.transform().position().y, 4.25f - 4.0f, 0.05f) << "resting on its child boxes";
}

TEST_F(ColliderTest, NonConvexMeshOnABodyUsesItsHullWithOneError) {
  GameObject& go = GameObject::create("Rock");
  go.addComponent<engine::MeshFilter>().setSharedMesh(spanMesh());
  go.addComponent<engine::MeshCollider>();
  go.addComponent<Rigidbody>();
  // Several steps, so that an error repeated on each step would be counted.
  runFrames(3, kStep);
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.countContaining("using its convex hull"), 1);
}

TEST_F(ColliderTest, KeptBodyMovesIntoTheNextScenesWorld) {
  engine().registerScene("Floor", [] { box("Floor", {0, -0.5f, 0}, {10, 1, 10}); });
  GameObject& crate = box("Crate", {0, 3, 0}, Vector3::one(), 1.0f);
  engine::dontDestroyOnLoad(crate);
  engine().loadScene("Floor");
  // The only floor is in the new scene, so coming to rest at 0.5 shows that the crate's body is
  // simulated in that scene's world.
  runSeconds(2.0, kStep);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(log.errorCount(), 0);
}

// A scene switch takes every body of the old scene out of Bullet at once when nothing of it stays
// (a kept body takes the one-by-one way). Either way the next scenes' bodies must land and be
// told of each touch once, scene after scene, with nothing left of the old pairs.
class SceneSwitchTest : public ColliderTest, public testing::WithParamInterface<bool> {};

TEST_P(SceneSwitchTest, TheNextScenesBodiesLandAndHearEachTouchOnce) {
  const bool keepOne = GetParam();
  engine().registerScene("Heap", [] {
    box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    // Six columns and five rows, 2 m apart, so the 1 m boxes touch the floor but not each other.
    for (int i = 0; i < 30; ++i) box("Resting", {static_cast<float>(i % 6) * 2 - 5, 0.5f, static_cast<float>(i / 6) * 2 - 5}, Vector3::one(), 1.0f);
  });
  engine().registerScene("Drop", [] {
    box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    for (int i = 0; i < 5; ++i) box("Falling", {static_cast<float>(i) * 3 - 6, 2, 0}, Vector3::one(), 1.0f).addComponent<Recorder>();
  });
  GameObject* kept = nullptr;
  if (keepOne) {
    // At z = 6 it stays clear of the heap, which ends at 3.5, and of the falling row at 0, so it
    // adds no touches to their lists.
    kept = &box("Kept", {0, 3, 6}, Vector3::one(), 1.0f);
    engine::dontDestroyOnLoad(*kept);
  }
  // The second round also covers the switch from Drop back to Heap.
  for (int round = 0; round < 2; ++round) {
    engine().loadScene("Heap");
    runSeconds(1.0, kStep);
    engine().loadScene("Drop");
    runSeconds(2.0, kStep);
    int falling = 0;
    engine().forEachObject([&falling, round](GameObject& go) {
      const Recorder* heard = go.getComponent<Recorder>();
      if (!heard) return;
      ++falling;
      EXPECT_NEAR(go.transform().position().y, 0.5f, 0.05f);
      // Comparing the whole list also catches a second "collide" or a stray "part" line left from
      // old pairs.
      EXPECT_EQ(heard->lines, std::vector<std::string>{"collide:Floor"}) << "round " << round;
    });
    EXPECT_EQ(falling, 5);
    if (kept) {
      EXPECT_NEAR(kept->transform().position().y, 0.5f, 0.05f);
    }
  }
  EXPECT_EQ(log.errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(KeptBody, SceneSwitchTest, testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("OneKept") : std::string("NoneKept"); });

}  // namespace
