#include <gtest/gtest.h>

#include "platform/physics/Physics.h"
#include "props/RoadCrawlerReaction.h"
#include "support/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

class RoadCrawlerReactionTest : public PhysicsFixture {
 protected:
  engine::GameObject& crawler = solidBox("Crawler", Vector3::zero());
  RoadCrawlerReaction& reaction = crawler.addComponent<RoadCrawlerReaction>();
};

TEST_F(RoadCrawlerReactionTest, AcceleratesAnyCollidingBodyWhateverItsMassAndTag) {
  reaction.hitPower = 20;
  // They come from +z, so the push leads away from the crawler and no contact eats into it.
  engine::Rigidbody& light = bodyBox("Cone", {-0.7f, 0.0f, 1.2f}, 1.0f);
  engine::Rigidbody& heavy = bodyBox("Crate", {0.7f, 0.0f, 1.2f}, 50.0f);
  heavy.gameObject().setTag("Prop");
  light.setVelocity({0.0f, 0.0f, -1.0f});
  heavy.setVelocity({0.0f, 0.0f, -1.0f});
  ASSERT_TRUE(runUntil([&] { return light.velocity().y > 1.0f && heavy.velocity().y > 1.0f; }));
  // (10, 10, 10) * 20 m/s^2 over one step: 4 m/s up and sideways for both.
  EXPECT_NEAR(light.velocity().y, 200.0f * kStep, 0.3f);
  EXPECT_NEAR(heavy.velocity().y, 200.0f * kStep, 0.3f);
  EXPECT_NEAR(heavy.velocity().x, 200.0f * kStep, 0.3f);
  EXPECT_EQ(log.count("player is collidedCone"), 1);
  EXPECT_EQ(log.count("player is collidedCrate"), 1);
}

TEST_F(RoadCrawlerReactionTest, LogsAndMovesOnWhenTheOtherPartyHasNoBody) {
  // A crawler with a body of its own, dropped on a static floor.
  engine::Rigidbody& body = crawler.addComponent<engine::Rigidbody>();
  solidBox("Floor", {0.0f, -1.0f, 0.0f}, {10.0f, 1.0f, 10.0f});
  engine::Physics::setGravity({0.0f, -9.81f, 0.0f});
  runSeconds(1.0);
  EXPECT_EQ(log.count("player is collidedFloor"), 1);
  EXPECT_NEAR(body.velocity().y, 0.0f, 0.1f) << "it rests on the floor";
  EXPECT_EQ(log.errorCount(), 0);
}

}  // namespace
}  // namespace physics_test
