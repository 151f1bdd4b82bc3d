/*
 * Drives factory-built vehicles through simulated time and checks resting, steering, braking,
 * respawning, wheel contacts and wheel visuals. The shared fixture lays flat ground and then
 * builds one vehicle at the origin; a test sets input axes or moves the car, runs frames, and
 * reads the result from the transform, the rigid body and the controller. Axis values persist
 * until they are set again, so a test releases one pedal before trying another. Forward is +Z and
 * right is +X, in metres and degrees. The last test uses a fixture without a vehicle and builds
 * its own four.
 */
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/core/Layers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/HoldButton.h"
#include "platform/vehicle/TouchControls.h"
#include "support/EngineFixture.h"
#include "VehicleScene.h"

namespace {

using engine::Key;
using engine::Vector3;
using engine::VehicleController;
using vehicle_test::bodyOf;
using vehicle_test::headingOf;
using vehicle_test::uprightness;

// Holds one default vehicle on flat ground. The engine fixture is the base class, so it is
// constructed before the vehicle member is initialised and makeVehicle() can already create
// objects.
class VehicleDrivingTest : public testing_support::EngineFixture {
 protected:
  VehicleDrivingTest() : vehicle(makeVehicle()) {}

  // Static because it runs in the constructor's initialiser list and needs no members. The ground
  // is created before the vehicle, so both exist by the first step.
  static VehicleController& makeVehicle() {
    vehicle_test::flatGround();
    return engine::VehicleFactory::create({});
  }
  engine::Transform& car() { return vehicle.transform(); }
  // Length of the whole velocity, so falling counts and the sign is lost. Tests that care about
  // direction use forwardSpeed() or a velocity component.
  float speed() { return bodyOf(vehicle).velocity().magnitude(); }
  void axis(const char* name, float value) { engine().input().setAxis(name, value); }

  // Refers to the controller the factory returned; the fixture does not own it.
  VehicleController& vehicle;
};

TEST_F(VehicleDrivingTest, RestsOnAllFourWheelsWithoutCreeping) {
  // Gives the suspension time to settle before the position and speed are read.
  runSeconds(2.0);
  EXPECT_EQ(vehicle.wheelsOnGround(), 4);
  EXPECT_NEAR(car().position().y, 0.0f, 0.08f) << "its origin is where the wheels meet the ground";
  EXPECT_NEAR(car().position().x, 0.0f, 0.05f);
  EXPECT_NEAR(car().position().z, 0.0f, 0.05f);
  EXPECT_GT(uprightness(car()), 0.999f);
  EXPECT_LT(speed(), 0.05f);
}

TEST_F(VehicleDrivingTest, KeepsItsWheelsOnAHugeGroundSlab) {
  vehicle_test::block("Slab", {2000, 2, 2000}, 10.0f);
  // The slab's top is at y = 10, so the car is lifted onto it from the ground at 0 and settles
  // there before the throttle goes on.
  car().setPosition({0, 10, 0});
  runSeconds(1.0);
  axis("Throttle", 1);
  int airborneFrames = 0;
  float highest = 0.0f;
  // Checks each of the 120 frames, about 2 s, because a short hop would no longer show in the
  // final state.
  for (int frame = 0; frame < 120; ++frame) {
    runFrames(1);
    if (vehicle.wheelsOnGround() < 4) ++airborneFrames;
    // Height is counted from the slab's top, not from y = 0.
    highest = std::fmax(highest, car().position().y - 10.0f);
  }
  EXPECT_EQ(airborneFrames, 0);
  EXPECT_LT(highest, 0.03f);
}

TEST_F(VehicleDrivingTest, WheelRaysPassThroughTheVehiclesOwnColliders) {
  // A skid plate under the body, right across the suspension rays.
  engine::GameObject& plate = engine::GameObject::create("Skid Plate", &car());
  plate.transform().setLocalPosition({0, 0.4f, 0});
  // Centred 0.4 m up and 0.2 m thick, the plate fills 0.3 to 0.5 m above the car's origin. Rays
  // that stopped on it would take the car's own part for ground and upset its resting height.
  plate.addComponent<engine::BoxCollider>().setSize({1.8f, 0.2f, 4.2f});
  runSeconds(2.0);
  EXPECT_EQ(vehicle.wheelsOnGround(), 4);
  EXPECT_NEAR(car().position().y, 0.0f, 0.08f);
  EXPECT_LT(speed(), 0.05f);
}

TEST_F(VehicleDrivingTest, SteeringTurnsItTowardsTheSteeredSideAndItStaysUpright) {
  // One loop covers both sides: multiplying a result by steer makes the steered direction
  // positive, so a heading of -40 with steer -1 is checked as 40.
  for (float steer : {1.0f, -1.0f}) {
    SCOPED_TRACE(steer);
    car().setPositionAndRotation({steer * 60, 0, 0}, engine::Quaternion::identity());
    // Moving the transform does not clear the body's motion, so the second run would otherwise
    // begin with the speed and spin of the first.
    bodyOf(vehicle).setVelocity(Vector3::zero());
    bodyOf(vehicle).setAngularVelocity(Vector3::zero());
    axis("Throttle", 1);
    axis("Steer", steer);
    float lowest = 1.0f;
    for (int frame = 0; frame < 150; ++frame) {
      runFrames(1);
      // Keeps the worst lean of the run, since a car that nearly tips and recovers would pass a
      // check made at the end.
      lowest = std::fmin(lowest, uprightness(car()));
    }
    EXPECT_GT(headingOf(car()) * steer, 30.0f);
    EXPECT_GT((car().position().x - steer * 60) * steer, 1.0f) << "moved towards the steered side";
    EXPECT_GT(lowest, 0.9f) << "never close to rolling over";
    EXPECT_GT(vehicle.steerAngle() * steer, 0.0f);
    axis("Throttle", 0);
    axis("Steer", 0);
  }
}

TEST_F(VehicleDrivingTest, ReleasingTheThrottleAndBrakingStopsIt) {
  axis("Throttle", 1);
  runSeconds(3.0);
  const float cruising = speed();
  // Stops the test here if the car never got going, as the coasting and braking checks below would
  // then prove nothing.
  ASSERT_GT(cruising, 8.0f);
  axis("Throttle", 0);
  runSeconds(1.0);
  EXPECT_LT(speed(), cruising) << "coasting slows it";
  EXPECT_GT(speed(), 1.0f) << "but does not stop it dead";

  axis("Brake", 1);
  const float brakingFrom = car().position().z;
  int frames = 0;
  // Uses the signed forward velocity because a held brake goes on into reverse: the loop ends as
  // the car comes to rest, before it backs away. The limit of 240 frames ends the loop if the car
  // never stops.
  while (bodyOf(vehicle).velocity().z > 0.2f && frames < 240) {
    runFrames(1);
    ++frames;
  }
  EXPECT_LT(frames, 120) << "stopped within 2 s";
  EXPECT_LT(car().position().z - brakingFrom, 12.0f);
  EXPECT_GT(uprightness(car()), 0.95f);
}

TEST_F(VehicleDrivingTest, BrakeFromAStandstillReversesAndThrottleThenBrakes) {
  axis("Brake", 1);
  runSeconds(2.5);
  EXPECT_LT(car().position().z, -2.0f);
  EXPECT_LT(vehicle.forwardSpeed(), -1.0f);
  axis("Brake", 0);
  axis("Throttle", 1);
  runSeconds(0.5);
  // The car was going backwards faster than 1 m/s; half a second of throttle must hold it above
  // -1.5 rather than let the reverse speed build up.
  EXPECT_GT(vehicle.forwardSpeed(), -1.5f) << "throttle while reversing brakes first";
}

TEST_F(VehicleDrivingTest, SteeringLockNarrowsWithSpeed) {
  axis("Steer", 1);
  runSeconds(0.5);
  // At a standstill the full lock is available, and half a second is enough for the wheels to
  // reach it.
  EXPECT_NEAR(vehicle.steerAngle(), vehicle.tuning.maxSteerAngle, 0.01f);
  axis("Steer", 0);
  axis("Throttle", 1);
  runSeconds(4.0);
  ASSERT_GT(vehicle.forwardSpeed(), 15.0f);
  axis("Steer", 1);
  runSeconds(0.3);
  // Above 15 m/s the same full steer input may reach less than 60% of the lock, but not fall below
  // the high-speed angle; the factor 0.99 leaves room for rounding.
  EXPECT_LT(vehicle.steerAngle(), vehicle.tuning.maxSteerAngle * 0.6f);
  EXPECT_GT(vehicle.steerAngle(), vehicle.tuning.highSpeedSteerAngle * 0.99f);
}

TEST_F(VehicleDrivingTest, HandbrakeLocksTheRearWheels) {
  axis("Throttle", 1);
  runSeconds(2.0);
  axis("Throttle", 0);
  // The brake axis stays untouched, so the handbrake has to bring the car down from speed without
  // it.
  axis("Handbrake", 1);
  runSeconds(2.0);
  EXPECT_LT(speed(), 1.0f);
  EXPECT_EQ(vehicle.input().handbrake, 1.0f);
}

TEST_F(VehicleDrivingTest, RespawnBySettingTheTransformSettlesOnTheWheels) {
  axis("Throttle", 1);
  // Leaves the car both moving and turning, so the respawn has linear and angular motion to
  // cancel.
  axis("Steer", 0.5f);
  runSeconds(2.0);
  axis("Throttle", 0);
  axis("Steer", 0);

  // What the game's respawn does: move to the marker, then hold it still.
  car().setPosition({20, 0, 80});
  car().setEulerAngles({0, 270, 0});
  bodyOf(vehicle).setVelocity(Vector3::zero());
  bodyOf(vehicle).setAngularVelocity(Vector3::zero());
  runSeconds(2.0);
  EXPECT_NEAR(car().position().x, 20.0f, 0.3f);
  EXPECT_NEAR(car().position().z, 80.0f, 0.3f);
  EXPECT_NEAR(car().position().y, 0.0f, 0.08f);
  // headingOf() uses atan2 and reports -180 to 180, so the 270 set above reads as -90.
  EXPECT_NEAR(headingOf(car()), -90.0f, 1.0f);
  EXPECT_GT(uprightness(car()), 0.999f);
  EXPECT_EQ(vehicle.wheelsOnGround(), 4);
  EXPECT_LT(speed(), 0.1f);
}

// Each wheel reports where its ray meets the ground, under the wheel, wherever the car is turned;
// a step that casts no rays (the one after a move) and a wheel in the air report none.
TEST_F(VehicleDrivingTest, EachWheelReportsWhereItMeetsTheGround) {
  // An oblique heading makes a contact point worked out along the world axes miss its wheel.
  car().setEulerAngles({0, 120, 0});
  bodyOf(vehicle).setVelocity(Vector3::zero());
  runSeconds(1.0);
  // The order matters: wheelContact(i) must belong to the wheel with the i-th name.
  const char* names[] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
  ASSERT_EQ(vehicle.wheelCount(), 4);
  for (int i = 0; i < 4; ++i) {
    const std::optional<Vector3> contact = vehicle.wheelContact(i);
    ASSERT_TRUE(contact) << names[i];
    const Vector3 wheel = car().find(names[i])->position();
    EXPECT_NEAR(contact->x, wheel.x, 0.02f) << names[i];
    EXPECT_NEAR(contact->z, wheel.z, 0.02f) << names[i];
    EXPECT_NEAR(contact->y, 0.0f, 0.01f) << names[i];
  }
  // An index outside 0 to 3 yields an empty result, below zero as well as past the end.
  EXPECT_FALSE(vehicle.wheelContact(4));
  EXPECT_FALSE(vehicle.wheelContact(-1));

  car().setPosition({0, 6, 0});
  runFrames(1, 0.02);  // one physics step
  EXPECT_FALSE(vehicle.wheelContact(0)) << "the step after a move casts no rays";
  // Rays are cast again by now, but from 6 m up they find no ground, so the contacts are empty for
  // a different reason than after the move.
  runFrames(2, 0.02);
  EXPECT_EQ(vehicle.wheelsOnGround(), 0);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(vehicle.wheelContact(i)) << names[i] << " in the air";
}

TEST_F(VehicleDrivingTest, AMoveDuringAHardLandingGivesNoKick) {
  car().setPosition({0, 3, 0});
  // The drop from 3 m ends when four wheels touch; the frame limit stops the wait if they never
  // do.
  int frames = 0;
  while (vehicle.wheelsOnGround() < 4 && frames++ < 120) runFrames(1);
  runFrames(1);  // springs deep in compression now
  // The origin rests near ground level, so below zero means the springs are squeezed. Without that
  // there would be no stored force for the move to carry along.
  ASSERT_LT(car().position().y, 0.0f);
  car().setPosition({0, 5, 50});
  bodyOf(vehicle).setVelocity(Vector3::zero());
  // In the air gravity can only pull the body down, so any upward speed after these frames has to
  // come from spring force left over from the landing.
  runFrames(2);
  EXPECT_LE(bodyOf(vehicle).velocity().y, 0.0f) << "the old place's springs pushed the moved body";
}

TEST_F(VehicleDrivingTest, ResetFromTheRoofDropsItBackOnItsWheels) {
  // Starts upside down and slightly above the ground, then waits for the body to come to rest on
  // its roof.
  car().setPositionAndRotation({0, 1.5f, 0}, engine::Quaternion::euler(0, 0, 180));
  runSeconds(2.0);
  ASSERT_LT(uprightness(car()), -0.9f) << "lying on its roof";
  // The game's reset: upright, 3 m up and 1 m on, velocity untouched.
  car().setRotation(engine::Quaternion::identity());
  // The offset is added to wherever the car came to rest, so the reset works from that place and
  // not from a fixed point.
  car().setPosition(car().position() + Vector3{0, 3, 1});
  runSeconds(3.0);
  EXPECT_GT(uprightness(car()), 0.999f);
  EXPECT_EQ(vehicle.wheelsOnGround(), 4);
  EXPECT_NEAR(car().position().y, 0.0f, 0.08f);
  EXPECT_LT(speed(), 0.1f);
}

// A car thrown down on its side or roof slides to a stop on the body's friction.
TEST_F(VehicleDrivingTest, OnItsSideOrRoofItSlidesToAStop) {
  // A roll of 90 puts it on its side and 180 on its roof. In both cases the wheels cannot brake
  // it, so the body's friction must.
  for (float roll : {90.0f, 180.0f}) {
    SCOPED_TRACE(roll);
    car().setPositionAndRotation({0, 1.2f, 0}, engine::Quaternion::euler(0, 0, roll));
    bodyOf(vehicle).setVelocity({0, 0, 16});
    bodyOf(vehicle).setAngularVelocity(Vector3::zero());
    runSeconds(4.0);
    EXPECT_LT(speed(), 0.5f);
    // Stopping from 16 m/s within 40 m takes an average deceleration of at least 16² / (2 × 40) =
    // 3.2 m/s².
    EXPECT_LT(car().position().z, 40.0f) << "metres slid";
  }
}

TEST_F(VehicleDrivingTest, WheelsRollThroughTriggersAndVisualsFollowTheWheels) {
  // The zone reaches 0.5 m above the ground and spans z = 7 to 17, right across the car's path.
  engine::GameObject& zone = vehicle_test::block("Checkpoint", {10, 2, 10}, 0.5f, 0, 12);
  zone.getComponent<engine::BoxCollider>()->setIsTrigger(true);
  axis("Throttle", 1);
  float highest = 0.0f;
  for (int frame = 0; frame < 180; ++frame) {
    runFrames(1);
    // Samples heights between z = 8 and 16, well inside the zone, where wheels carried by the
    // trigger would lift the car by about half a metre.
    if (std::fabs(car().position().z - 12) < 4) highest = std::fmax(highest, car().position().y);
  }
  // Past 18 the car has crossed the zone's far edge at 17, so the height was sampled all the way
  // through.
  ASSERT_GT(car().position().z, 18.0f);
  EXPECT_LT(highest, 0.1f) << "the wheels stood on the trigger";

  engine::Transform* wheel = car().find("Wheel FR");
  ASSERT_NE(wheel, nullptr);
  // In the vehicle's own frame the front right wheel must lie at positive x and positive z.
  const Vector3 local = car().inverseTransformPoint(wheel->position());
  EXPECT_GT(local.x, 0.5f);
  EXPECT_GT(local.z, 1.0f);
  EXPECT_NEAR(wheel->position().y, vehicle.tuning.wheelRadius, 0.05f) << "wheel centre one radius up";
  EXPECT_GT(engine::Quaternion::angle(wheel->rotation(), car().rotation()), 1.0f) << "it rolls";
}

// `direction` of a wheel visual in the vehicle's own frame.
Vector3 inVehicle(const engine::Transform& car, Vector3 direction) { return car.rotation().inverse() * direction; }

// Radians the wheel's top has turned forward about its axle, in (-pi, pi].
float rollOf(const engine::Transform& car, const engine::Transform& wheel) {
  // In the vehicle's frame the car's own heading drops out. After a quarter turn forward the
  // wheel's up points along +Z, and atan2(1, 0) gives +pi/2.
  const Vector3 up = inVehicle(car, wheel.up());
  return std::atan2(up.z, up.y);
}

// Degrees the wheel's axle has turned to the right about the vehicle's up axis.
float yawOf(const engine::Transform& car, const engine::Transform& wheel) {
  const Vector3 right = inVehicle(car, wheel.right());
  // The axle is also the rolling axis, so rolling does not change this reading. Turned 30 degrees
  // right, the axle is (cos 30, 0, -sin 30); negating z makes the result +30.
  return std::atan2(-right.z, right.x) * 180.0f / std::numbers::pi_v<float>;
}

// The vehicle package turns the wheel visuals: each rolls by the distance driven over its
// radius, top forward, and the front ones follow the steering while the rear ones stay straight.
TEST_F(VehicleDrivingTest, WheelVisualsRollByDistanceOverRadiusAndTheFrontOnesSteer) {
  const char* names[] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};
  std::vector<engine::Transform*> wheels;
  for (const char* name : names) {
    wheels.push_back(car().find(name));
    ASSERT_TRUE(wheels.back()) << name;
  }
  runFrames(1);
  // rollOf() starts over after each full turn, so the total is built up from the changes between
  // frames.
  std::vector<float> rolled(4, 0.0f), last(4);
  for (std::size_t i = 0; i < 4; ++i) last[i] = rollOf(car(), *wheels[i]);
  const Vector3 start = car().position();
  axis("Throttle", 0.5f);
  for (int frame = 0; frame < 150; ++frame) {
    runFrames(1);
    for (std::size_t i = 0; i < 4; ++i) {
      const float now = rollOf(car(), *wheels[i]);
      // Wraps the change to the shorter way round: from 3.1 to -3.1 the raw difference is -6.2,
      // which becomes about +0.08. This holds as long as a wheel turns less than half a turn in a
      // frame.
      rolled[i] += std::remainder(now - last[i], 2 * std::numbers::pi_v<float>);
      last[i] = now;
    }
  }
  // Start to end in a straight line equals the path driven, because nothing steers during this
  // run.
  const float driven = Vector3::distance(start, car().position());
  ASSERT_GT(driven, 5.0f);
  for (std::size_t i = 0; i < 4; ++i) {
    // Rolled angle times radius is the distance the tread covered; 20 radians on a 0.5 m wheel
    // make 10 m. The ratio to the distance driven may be off by 3%.
    EXPECT_NEAR(rolled[i] * vehicle.tuning.wheelRadius / driven, 1.0f, 0.03f) << names[i];
    EXPECT_NEAR(yawOf(car(), *wheels[i]), 0.0f, 0.5f) << names[i] << " straight ahead";
  }

  axis("Throttle", 0);
  // Covers both sides and a partial input, so the visuals must follow the actual angle and not
  // just its sign.
  for (const float steer : {1.0f, -0.5f}) {
    SCOPED_TRACE(steer);
    axis("Steer", steer);
    runSeconds(1.0);
    // The yaw tolerance is 0.5 degrees, so an angle above 3 makes a front wheel that stayed
    // straight fail.
    ASSERT_GT(std::fabs(vehicle.steerAngle()), 3.0f);
    EXPECT_GT(vehicle.steerAngle() * steer, 0.0f);
    for (std::size_t i = 0; i < 4; ++i) {
      // The first two names are the front wheels; the rear pair must stay at zero.
      EXPECT_NEAR(yawOf(car(), *wheels[i]), i < 2 ? vehicle.steerAngle() : 0.0f, 0.5f) << names[i];
    }
  }
}

// Every way the player can press the throttle moves the vehicle the same.
enum class ThrottleSource { KeyW, KeyUp, Axis, GasButton };

// Combines the ready-made vehicle with a parameter, so each source is tried on a fresh car.
class ThrottleTest : public VehicleDrivingTest, public testing::WithParamInterface<ThrottleSource> {
 protected:
  // Starts the chosen input and leaves it held; nothing here releases it.
  void press(ThrottleSource source) {
    switch (source) {
      case ThrottleSource::KeyW: engine().input().pressKey(Key::W); break;
      case ThrottleSource::KeyUp: engine().input().pressKey(Key::Up); break;
      case ThrottleSource::Axis: axis("Throttle", 1); break;
      // The touch buttons are created under a canvas, so one is built first. Holding the gas
      // button by code takes the place of a finger.
      case ThrottleSource::GasButton: {
        engine::GameObject& canvas = engine::GameObject::create("Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        engine::TouchControls::create(canvas.transform()).gas->setHeld(true);
        break;
      }
    }
  }
};

TEST_P(ThrottleTest, FullThrottleMovesItAtLeastTenMetresForwardInThreeSeconds) {
  runFrames(1);
  press(GetParam());
  runSeconds(3.0);
  // Whatever the source, it must arrive at the controller as exactly full throttle, which the axis
  // case sets directly.
  EXPECT_EQ(vehicle.input().throttle, 1.0f);
  // Covering 10 m from rest in 3 s needs an average acceleration of about 2.2 m/s².
  EXPECT_GE(car().position().z, 10.0f);
  EXPECT_NEAR(car().position().x, 0.0f, 0.3f) << "straight ahead";
  EXPECT_GT(uprightness(car()), 0.99f);
  EXPECT_EQ(vehicle.wheelsOnGround(), 4);
}

// With no name generator given, gtest numbers the cases from 0 in this order, so reordering the
// values changes which source a test name stands for.
INSTANTIATE_TEST_SUITE_P(Sources, ThrottleTest,
                         testing::Values(ThrottleSource::KeyW, ThrottleSource::KeyUp,
                                         ThrottleSource::Axis, ThrottleSource::GasButton));

// Starts without the default vehicle, which would otherwise stand on the same ground and answer
// the same throttle.
class VehicleFactoryTest : public testing_support::EngineFixture {};

TEST_F(VehicleFactoryTest, BuildsTaggedVehiclesOnTheVehicleLayerThatAllDrive) {
  vehicle_test::flatGround();
  const engine::VehicleBlueprint blueprints[] = {
      {"Hatch", 900, 5000, {1.6f, 0.9f, 3.6f}, engine::Color::red(), {}, {}, {}},
      {"Sedan", 1200, 6000, {1.8f, 1.0f, 4.2f}, {0, 0, 1, 1}, {}, {}, {}},
      {"Pickup", 1800, 9000, {2.0f, 1.2f, 5.0f}, {0, 1, 0, 1}, {}, {}, {}},
      {"Van", 2500, 11000, {2.1f, 1.8f, 5.2f}, engine::Color::white(), {}, {}, {}},
  };
  std::vector<VehicleController*> vehicles;
  float x = -30;
  for (const auto& blueprint : blueprints) {
    VehicleController& v = engine::VehicleFactory::create(blueprint);
    // x is raised before it is used, so the cars stand at -15, 0, 15 and 30, side by side with
    // free lanes ahead.
    v.transform().setPosition({x += 15, 0, 0});
    vehicles.push_back(&v);
  }
  // The vehicles read the same input, so one axis value sets the whole row moving.
  engine().input().setAxis("Throttle", 1);
  runSeconds(3.0);
  // Vehicles were stored in blueprint order, so index i links each car to the values it was built
  // from.
  for (std::size_t i = 0; i < vehicles.size(); ++i) {
    engine::GameObject& go = vehicles[i]->gameObject();
    SCOPED_TRACE(go.name());
    EXPECT_EQ(go.name(), blueprints[i].name);
    EXPECT_TRUE(go.compareTag("Player"));
    EXPECT_EQ(engine::Layers::layerToName(go.layer()), "Vehicle");
    // Goes through the direct children, since setting the layer on the root alone would leave the
    // parts on another one.
    for (int c = 0; c < go.transform().childCount(); ++c) {
      EXPECT_EQ(go.transform().child(c)->gameObject().layer(), engine::Layers::kVehicle);
    }
    EXPECT_EQ(vehicles[i]->wheelCount(), 4);
    EXPECT_EQ(bodyOf(*vehicles[i]).mass(), blueprints[i].mass);
    const auto* paint = go.transform().find("Body")->gameObject().getComponent<engine::MeshRenderer>();
    // Read after all four cars exist, so a paint material shared between them would show up as a
    // wrong colour.
    EXPECT_EQ(paint->sharedMaterial()->color(), blueprints[i].colour);
    EXPECT_GE(go.transform().position().z, 10.0f);
    EXPECT_GT(uprightness(go.transform()), 0.99f);
  }
}

}  // namespace
