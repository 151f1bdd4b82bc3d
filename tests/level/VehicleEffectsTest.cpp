/*
 * Runs a real vehicle on flat ground and checks the dust, smoke, marks, sparks and camera shake it
 * causes. Driving is done through input axes and simulated seconds, while hits are made up and
 * passed straight to the effects component. The results are read from its live particles and
 * marks, so a test has to look before they fade.
 */
#include <gtest/gtest.h>

#include "level/CameraShake.h"
#include "level/LooseGround.h"
#include "level/VehicleEffects.h"
#include "level/VehicleSounds.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleScene.h"
#include "support/EngineFixture.h"

namespace {

using engine::GraphicsQuality;

// A vehicle with its sounds (they tell the slip) and effects, on 400 m of flat ground.
class VehicleEffectsTest : public testing_support::EngineFixture {
 protected:
  // Members are initialized in the order they are declared, so the ground exists before the
  // vehicle is created.
  VehicleEffectsTest() : ground(vehicle_test::flatGround()), vehicle(engine::VehicleFactory::create({})) {
    vehicle.gameObject().addComponent<VehicleSounds>();
    effects = &vehicle.gameObject().addComponent<VehicleEffects>();
  }
  void axis(const char* name, float value) { engine().input().setAxis(name, value); }
  // Speeds up straight for 2 s, then pulls the handbrake with the wheel turned for 1 s.
  void handbrakeTurn() {
    axis("Throttle", 1.0f);
    runSeconds(2.0);
    axis("Throttle", 0.0f);
    axis("Handbrake", 1.0f);
    axis("Steer", 1.0f);
    runSeconds(1.0);
  }
  // Makes a collision with one contact and an impulse along a single axis, so the impulse's length
  // is the number passed in.
  static engine::Collision hit(float impulse) {
    engine::Collision c;
    c.impulse = {impulse, 0.0f, 0.0f};
    c.contacts.push_back({{0.0f, 0.5f, 2.0f}, {-1.0f, 0.0f, 0.0f}, 0.0f, {}, {}});
    return c;
  }

  engine::GameObject& ground;
  engine::VehicleController& vehicle;
  VehicleEffects* effects = nullptr;
};

TEST_F(VehicleEffectsTest, DrivingOnSandThrowsUpDustAndNoSmokeOrMarks) {
  // The flat ground counts as hard until this component marks it as loose.
  ground.addComponent<LooseGround>();
  runSeconds(1.0);
  EXPECT_TRUE(effects->dust().particles().empty()) << "standing still raises nothing";
  handbrakeTurn();
  EXPECT_GT(effects->dust().particles().size(), 10u);
  EXPECT_TRUE(effects->smoke().particles().empty());
  EXPECT_EQ(effects->marks().size(), 0u);
}

TEST_F(VehicleEffectsTest, AHandbrakeTurnOnHardGroundSmokesAndLaysMarksThatFade) {
  runSeconds(1.0);
  handbrakeTurn();
  EXPECT_TRUE(effects->dust().particles().empty());
  EXPECT_GT(effects->smoke().particles().size(), 0u);
  // Stops the test if hardly any marks were laid, because the later check for none would then
  // prove nothing.
  ASSERT_GT(effects->marks().size(), 2u);
  axis("Handbrake", 0.0f);
  axis("Steer", 0.0f);
  runSeconds(10.0);
  EXPECT_EQ(effects->marks().size(), 0u) << "marks fade away and their room is free again";
}

TEST_F(VehicleEffectsTest, TheLowQualityDrawsNoSmokeAndFewerMarks) {
  effects->setQuality(GraphicsQuality::Low);
  runSeconds(1.0);
  // The first call comes before any frame has run and is overwritten when the component starts, so
  // the setting is made again afterwards.
  effects->setQuality(GraphicsQuality::Low);  // start() read the store's (high) quality
  handbrakeTurn();
  EXPECT_TRUE(effects->smoke().particles().empty());
  EXPECT_GT(effects->marks().size(), 0u);
  EXPECT_LE(effects->marks().capacity(), VehicleEffects::capsAt(GraphicsQuality::Low).marks);
}

TEST_F(VehicleEffectsTest, HarderHitsStrikeMoreSparksAndABurstKeepsToTheCap) {
  // One frame lets the component start before it is given a hit.
  runFrames(1);
  effects->onCollisionEnter(hit(100.0f));
  EXPECT_TRUE(effects->sparks().particles().empty()) << "a brush strikes none";
  effects->onCollisionEnter(hit(2000.0f));
  // No frame runs between the hits, so no spark can die and the difference below is what the
  // second hit alone added.
  const std::size_t light = effects->sparks().particles().size();
  effects->onCollisionEnter(hit(8000.0f));
  EXPECT_GT(light, 0u);
  EXPECT_GT(effects->sparks().particles().size() - light, light);
  // Twenty strong hits in one frame ask for more than the pool holds; the count must end exactly
  // at the cap.
  for (int i = 0; i < 20; ++i) effects->onCollisionEnter(hit(20000.0f));
  EXPECT_EQ(effects->sparks().particles().size(), VehicleEffects::capsAt(GraphicsQuality::High).sparks);
  runSeconds(1.0);
  EXPECT_TRUE(effects->sparks().particles().empty());
}

TEST_F(VehicleEffectsTest, AHitShakesTheFollowCameraBrieflyAndNotWhileItIsOff) {
  auto& rig = engine::GameObject::create("VehicleCamera");
  auto& follow = rig.addComponent<engine::FollowCamera>();
  // The camera hangs under the rig that follows the vehicle, so its local position holds only the
  // shake and not the following.
  auto& camera = engine::GameObject::create("Camera", &rig.transform());
  auto& shake = camera.addComponent<CameraShake>();
  runFrames(2);
  effects->onCollisionEnter(hit(9000.0f));
  runFrames(1);
  // Checked one frame after the hit, while the shake is still strong; its swing must stay within
  // kReach.
  EXPECT_GT(shake.offset(), 0.05f);
  EXPECT_LE(camera.transform().localPosition().magnitude(), CameraShake::kReach);
  runSeconds(1.0);
  // The camera must return to exactly zero, or small leftovers would shift the view after each
  // hit.
  EXPECT_EQ(camera.transform().localPosition().magnitude(), 0.0f) << "gone within a second";
  follow.setEnabled(false);  // photo mode flies the camera
  effects->onCollisionEnter(hit(9000.0f));
  // With following off, the same hit that shook the camera before must leave it where it is.
  runFrames(2);
  EXPECT_EQ(camera.transform().localPosition().magnitude(), 0.0f);
}

}  // namespace
