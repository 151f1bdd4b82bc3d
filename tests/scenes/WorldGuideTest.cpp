/*
 * Checks that the chevrons on the ground lead from the vehicle to the next checkpoint. The scene
 * tests start a level, put the vehicle at a chosen offset from the first checkpoint, let a frame
 * run and read the chevrons back from the scene. The distance and yaw tests call WorldGuide's
 * functions directly, without a scene.
 */
#include "scenes/WorldGuide.h"

#include <cmath>

#include <gtest/gtest.h>

#include "level/LevelTable.h"
#include "platform/physics/Rigidbody.h"
#include "support/game/GameFixture.h"

namespace {

using engine::Vector3;

class WorldGuideTest : public testing_support::GameFixture {
 protected:
  engine::GameObject& chevrons() { return *find("WorldGuide/Chevrons"); }
  void place(engine::GameObject& vehicle, Vector3 at, float yaw) {
    vehicle.transform().setPosition(at);
    vehicle.transform().setEulerAngles({0, yaw, 0});
    vehicle.getComponent<engine::Rigidbody>()->setVelocity({});
    // The frame lets the guide lay its chevrons out for the new pose before a test reads them.
    runFrames(1);
  }
};

// Whichever way the vehicle faces, the target ahead, beside or behind it: the chevrons lie on the
// ground in a row from the vehicle towards the checkpoint, clear of the vehicle.
TEST_F(WorldGuideTest, LieInARowFromTheVehicleTowardsTheNextCheckpoint) {
  engine::GameObject& vehicle = startLevel(2);
  runFrames(2);
  const Vector3 checkpoint = find("Levels/Level 2/Checkpoints")->transform().child(0)->position();
  for (float yaw : {0.0f, 90.0f, -135.0f, 180.0f}) {
    SCOPED_TRACE(yaw);
    place(vehicle, checkpoint + Vector3{-20, 0.5f, -30}, yaw);
    ASSERT_TRUE(chevrons().activeInHierarchy());
    const Vector3 car = vehicle.transform().position();
    // The unit vector over the ground to the gate: from the offset (-20, -30) it is (20, 30) /
    // 36.06, about (0.55, 0.83). Its unit length makes the products below come out in metres, the
    // dot product as distance along the line and the cross product as distance off it.
    const Vector3 way = Vector3{checkpoint.x - car.x, 0, checkpoint.z - car.z} * (1.0f / std::hypot(checkpoint.x - car.x, checkpoint.z - car.z));
    for (int i = 0; i < WorldGuide::kChevrons; ++i) {
      const engine::Transform& chevron = *chevrons().transform().child(i);
      ASSERT_TRUE(chevron.gameObject().activeSelf()) << "the gate is 36 m away";
      const Vector3 at = chevron.position();
      const Vector3 from{at.x - car.x, 0, at.z - car.z};
      const float along = from.x * way.x + from.z * way.z;
      EXPECT_NEAR(from.x * way.z - from.z * way.x, 0.0f, 1e-2f) << "chevron " << i << " off the line to the gate";
      EXPECT_GE(along, WorldGuide::kNear - 1e-3f) << "chevron " << i << " under the vehicle";
      EXPECT_NEAR(at.y, WorldGuide::kGround, 1e-3f);
    }
  }
}

TEST_F(WorldGuideTest, NoChevronLiesPastTheTarget) {
  engine::GameObject& vehicle = startLevel(2);
  runFrames(2);
  const Vector3 checkpoint = find("Levels/Level 2/Checkpoints")->transform().child(0)->position();
  place(vehicle, checkpoint + Vector3{0, 0.5f, -5}, 180.0f);  // 5 m away, behind
  for (int i = 0; i < WorldGuide::kChevrons; ++i) {
    const engine::Transform& chevron = *chevrons().transform().child(i);
    const Vector3 at = chevron.position();
    if (chevron.gameObject().activeSelf()) {
      EXPECT_LT(std::hypot(at.x - checkpoint.x, at.z - checkpoint.z), 5.0f) << "chevron " << i;
    }
  }
  // At 5 m the row must be cut short, whereas at 36 m the first test wants every chevron on.
  EXPECT_FALSE(chevrons().transform().child(WorldGuide::kChevrons - 1)->gameObject().activeSelf());
}

TEST_F(WorldGuideTest, HidesInFreeMode) {
  startLevel(0, true);
  runFrames(2);
  EXPECT_FALSE(chevrons().activeInHierarchy());
}

TEST(WorldGuideDistanceTest, StartsFurtherOutAheadThanBesideOrBehind) {
  EXPECT_FLOAT_EQ(WorldGuide::firstDistance(0.0f), WorldGuide::kAhead);
  EXPECT_NEAR(WorldGuide::firstDistance(90.0f), WorldGuide::kNear, 1e-4f);
  EXPECT_FLOAT_EQ(WorldGuide::firstDistance(-150.0f), WorldGuide::kNear);
  // The distance must already shrink between 30 and 60 degrees, not just by 90.
  EXPECT_GT(WorldGuide::firstDistance(30.0f), WorldGuide::firstDistance(60.0f));
}

struct YawCase {
  Vector3 target;
  float yaw;
};
class WorldGuideYawTest : public testing::TestWithParam<YawCase> {};

TEST_P(WorldGuideYawTest, TurnsFromPlusZTowardsPlusX) {
  EXPECT_NEAR(WorldGuide::yawTowards({1, 5, 1}, GetParam().target), GetParam().yaw, 1e-3f);
}

// Seen from (1, 5, 1), the target (9, 0, 1) is 8 m along +X, which gives 90. The heights differ in
// each case and must not count. Straight behind has to be +180, since the comparison does not take
// -180 for the same angle.
INSTANTIATE_TEST_SUITE_P(Table, WorldGuideYawTest,
                         testing::Values(YawCase{{1, 0, 9}, 0.0f}, YawCase{{9, 0, 1}, 90.0f}, YawCase{{-7, 0, 1}, -90.0f},
                                         YawCase{{1, 2, -7}, 180.0f}));

}  // namespace
