#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "level/LevelTable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "scenes/LevelDressing.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

class LevelDressingTest : public testing_support::EngineFixture {};

// A straight route from the start to one gate 40 m ahead, with a cone standing on it halfway:
// the dashed line breaks round the cone and runs on either side of it.
TEST_F(LevelDressingTest, TheRouteLineBreaksWhereAPropStandsOnIt) {
  LevelLayout layout{};
  layout.checkpoints = {{0, 0, 40}};
  layout.props = {{PropKind::Cone, {0, 0, 20}}};
  auto& level = engine::GameObject::create("Level");
  LevelDressing::dress(level, layout, 1);
  const engine::Transform* line = level.transform().find("Dressing/Route Line");
  ASSERT_NE(line, nullptr);
  int before = 0, after = 0;
  float nearest = 1e9f;
  for (int i = 0; i < line->childCount(); ++i) {
    const Vector3 at = line->child(i)->position();
    const float half = line->child(i)->lossyScale().z / 2;
    nearest = std::min(nearest, std::abs(at.z - 20.0f) - half);  // from the dash's nearer end
    (at.z < 20.0f ? before : after) += 1;
  }
  EXPECT_GT(before, 0);
  EXPECT_GT(after, 0);
  EXPECT_GT(nearest, 0.5f) << "a dash runs under the cone";
}

// Placed scenery stands where it was put, each piece in a solid block its height, and leaves the
// drivable area to the placements the car drives among, however far out it stands.
TEST_F(LevelDressingTest, PlacedSceneryStandsSolidWhereItWasPutOutsideTheAreasReckoning) {
  LevelLayout layout{};
  layout.checkpoints = {{0, 0, 40}};
  layout.areaMargin = 8;
  layout.scenery = {{SceneryKind::House, {3, 0, 20}, 90, 4, ""}, {SceneryKind::Tree, {60, 0, 0}, 0, 0, ""}};
  const DrivableArea area = drivableArea(layout);
  EXPECT_EQ(area.maxX, 8.0f);
  EXPECT_EQ(area.maxZ, 48.0f);
  auto& level = engine::GameObject::create("Level");
  LevelDressing::dress(level, layout, 1);
  const engine::Transform* placed = level.transform().find("Dressing/Placed Scenery");
  ASSERT_NE(placed, nullptr);
  std::vector<const engine::Transform*> solids;
  for (int i = 0; i < placed->childCount(); ++i) {
    if (placed->child(i)->gameObject().getComponent<engine::BoxCollider>()) solids.push_back(placed->child(i));
  }
  ASSERT_EQ(solids.size(), 2u);
  EXPECT_NEAR(solids[0]->position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(solids[0]->lossyScale().y, 4.0f, 1e-4f);
  EXPECT_NEAR(solids[1]->position().x, 60.0f, 1e-4f);
  EXPECT_NEAR(solids[1]->lossyScale().y, LevelDressing::usualSize(SceneryKind::Tree), 1e-4f);
}

}  // namespace
