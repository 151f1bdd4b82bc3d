#include <cmath>

#include <gtest/gtest.h>

#include "level/LevelTable.h"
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

}  // namespace
