/*
 * Checks groundPoint, which casts a ray from a camera through a screen pixel to the ground at
 * height 0. One test compares hits with positions worked out by hand, the other covers the cases
 * that give no point.
 */
#include <optional>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "scenes/GroundRay.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class GroundRayTest : public testing_support::EngineFixture {};

struct RayCase {
  Vector2 pixel;
  Vector3 ground;
};

// A camera 40 m up looking straight down, 60° high on a 200 × 100 screen: the view is
// 2·40·tan 30° = 46.19 m deep and twice that wide, +x to the right and +z up the screen.
TEST_F(GroundRayTest, MapsPixelsOfATopDownViewOntoTheGround) {
  engine::GameObject& camera = engine::GameObject::create("Camera");
  camera.transform().setPosition({3, 40, 7});
  camera.transform().setEulerAngles({90, 0, 0});
  // Half the view's depth, 23.09 m. The 2:1 screen doubles it sideways, so pixel x = 200 lands
  // 46.19 m right of the camera's x = 3.
  const float half = 40.0f * 0.57735027f;
  const RayCase cases[] = {
      {{100, 50}, {3, 0, 7}},
      {{200, 50}, {3 + 2 * half, 0, 7}},
      {{100, 100}, {3, 0, 7 + half}},
      {{0, 0}, {3 - 2 * half, 0, 7 - half}},
  };
  for (const RayCase& c : cases) {
    const std::optional<Vector3> at = groundPoint(camera.transform(), 60, c.pixel, {200, 100});
    ASSERT_TRUE(at.has_value());
    EXPECT_NEAR(at->x, c.ground.x, 1e-3f);
    EXPECT_NEAR(at->y, 0.0f, 1e-4f);
    EXPECT_NEAR(at->z, c.ground.z, 1e-3f);
  }
}

// The first two cases use the centre pixel, so the ray is the camera's own forward direction: 30°
// upwards, then parallel to the ground. The last looks straight down, leaving the 0 × 0 screen as
// the reason for the miss.
TEST_F(GroundRayTest, MissesTheGroundLookingUpOrLevelOrOnAnEmptyScreen) {
  engine::GameObject& camera = engine::GameObject::create("Camera");
  camera.transform().setPosition({0, 10, 0});
  camera.transform().setEulerAngles({-30, 0, 0});
  EXPECT_FALSE(groundPoint(camera.transform(), 60, {100, 50}, {200, 100}));
  camera.transform().setEulerAngles({0, 0, 0});
  EXPECT_FALSE(groundPoint(camera.transform(), 60, {100, 50}, {200, 100}));
  camera.transform().setEulerAngles({90, 0, 0});
  EXPECT_FALSE(groundPoint(camera.transform(), 60, {100, 50}, {0, 0}));
}

}  // namespace
