#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "level/BrakeLights.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"
#include "scenes/VehicleRoster.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

class VehicleModelsTest : public testing_support::EngineFixture {};

// These names tie the model to the factory: the tests look the wheels up by them both in the
// driven vehicle and in the fresh model.
const char* const kWheels[] = {"Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"};

// The `true` takes in inactive parts as well, so hidden ones count towards the limit; a filter
// without a mesh adds nothing.
int trianglesUnder(engine::GameObject& root) {
  int count = 0;
  for (engine::MeshFilter* filter : root.getComponentsInChildren<engine::MeshFilter>(true)) {
    if (filter->sharedMesh()) count += filter->sharedMesh()->triangleCount();
  }
  return count;
}

// The models are generated round the factory's numbers (scripts/art/vehicles.py); this keeps the
// two in step: each model's wheels become the raycast wheels' visuals where the wheels are, one
// radius tall unscaled, its body wraps the collider box, its paint is its own and the roof box a
// part of its own on a joint.
TEST_F(VehicleModelsTest, EachRosterVehicleDrivesOnItsOwnModelBuiltRoundItsBodyBox) {
  engine::GameObject& ground = engine::GameObject::create("Ground");
  ground.transform().setPosition({0, -1, 0});
  ground.addComponent<engine::BoxCollider>().setSize({200, 2, 200});
  std::vector<engine::VehicleController*> vehicles;
  float x = -15;
  for (const RosterVehicle& entry : vehicleRoster()) {
    vehicles.push_back(&engine::VehicleFactory::create(entry.drivingBlueprint()));
    vehicles.back()->transform().setPosition({x += 6, 0, 0});
  }
  runSeconds(1.0);
  EXPECT_EQ(log.errorCount(), 0) << testing::PrintToString(log.errors());

  for (std::size_t v = 0; v < vehicles.size(); ++v) {
    const RosterVehicle& entry = vehicleRoster()[v];
    engine::VehicleController& vehicle = *vehicles[v];
    engine::Transform& car = vehicle.transform();
    SCOPED_TRACE(entry.name);
    EXPECT_LT(trianglesUnder(vehicle.gameObject()), 5000);
    engine::Ref<engine::GameObject> fresh = entry.model().instantiate();
    ASSERT_TRUE(fresh);

    for (const char* name : kWheels) {
      engine::Transform* wheel = car.find(name);
      ASSERT_TRUE(wheel) << name;
      EXPECT_FALSE(wheel->find("Tyre")) << name << " is the model's, not a primitive";
      EXPECT_NEAR(wheel->localScale().x, 1.0f, 0.01f) << name << " is modelled at the wheel radius";
      const Vector3 modelled = fresh->transform().find(name)->localPosition();
      const Vector3 driven = car.inverseTransformPoint(wheel->position());
      EXPECT_LT(Vector3::distance(modelled, driven), 0.04f) << name << " sits in its arch";
    }

    const auto* collider = vehicle.gameObject().getComponent<engine::BoxCollider>();
    engine::Transform* body = car.find("Body");
    ASSERT_TRUE(body && collider);
    const engine::Bounds shell = body->gameObject().getComponent<engine::MeshFilter>()->sharedMesh()->bounds();
    const Vector3 lo = collider->center() - collider->size() * 0.5f;
    const Vector3 hi = collider->center() + collider->size() * 0.5f;
    // Each side of the box is covered, and nothing but mirrors, bumpers and bars stands far out.
    const auto wraps = [](float shellSide, float boxSide, float outward, float reach) {
      const float out = (shellSide - boxSide) * outward;
      return out > -0.02f && out < reach;
    };
    EXPECT_TRUE(wraps(shell.min().x, lo.x, -1, 0.2f) && wraps(shell.max().x, hi.x, 1, 0.2f));
    EXPECT_TRUE(wraps(shell.min().z, lo.z, -1, 0.4f) && wraps(shell.max().z, hi.z, 1, 0.4f));
    EXPECT_NEAR(shell.min().y, lo.y, 0.05f) << "the floor is the box's";
    EXPECT_GT(shell.max().y, hi.y + 0.3f) << "a cabin on top";

    const auto* renderer = body->gameObject().getComponent<engine::MeshRenderer>();
    const auto* shown = fresh->transform().find("Body")->gameObject().getComponent<engine::MeshRenderer>();
    ASSERT_EQ(renderer->sharedMaterial()->name(), "Paint");
    EXPECT_EQ(renderer->sharedMaterial()->color(), entry.paint);
    EXPECT_NE(renderer->sharedMaterial(), shown->sharedMaterial()) << "painting one copy leaves the others";
    EXPECT_TRUE(body->find("Head Lights") && body->find("Tail Lights"));

    engine::Transform* roofBox = car.find("Roof Box");
    ASSERT_TRUE(roofBox);
    const Vector3 part = car.inverseTransformPoint(roofBox->position());
    EXPECT_TRUE(part.y > hi.y || part.z > hi.z || part.z < lo.z)
        << "the detachable part stands on the roof or beyond an end of the body box";
    engine::destroy(*fresh);
  }
}

// The tail lights glow brighter while the vehicle brakes, in its own copy of their material.
TEST_F(VehicleModelsTest, TheTailLightsGlowWhileBraking) {
  engine::GameObject& ground = engine::GameObject::create("Ground");
  ground.transform().setPosition({0, -1, 0});
  ground.addComponent<engine::BoxCollider>().setSize({200, 2, 200});
  engine::VehicleController& vehicle = engine::VehicleFactory::create(vehicleRoster()[1].drivingBlueprint());
  auto& lights = vehicle.gameObject().addComponent<BrakeLights>();
  const auto* tail = vehicle.transform().find("Body/Tail Lights")->gameObject().getComponent<engine::MeshRenderer>();
  // Reads the material from the renderer on each call, so it still sees the right one if the
  // renderer is given a copy.
  const auto glow = [&] { return tail->sharedMaterial()->colorProperty("_EmissionColor").r; };
  engine().input().setAxis("Throttle", 1);
  runSeconds(1.5);
  EXPECT_FALSE(lights.lit());
  const float cruising = glow();
  engine().input().setAxis("Throttle", 0);
  engine().input().setAxis("Brake", 1);
  // Three frames are too short to stop from this speed, so the vehicle is still braking when the
  // lights are read.
  runFrames(3);
  EXPECT_TRUE(lights.lit());
  EXPECT_GT(glow(), cruising + 0.3f);
  runSeconds(3.0);  // stopped, then reversing on the pedal
  EXPECT_FALSE(lights.lit());
  // The glow must return to its cruising value, not stay a little brighter after each braking.
  EXPECT_FLOAT_EQ(glow(), cruising);
}

// A model that can't be read still gives a vehicle that drives, drawn from primitives, with the
// loader's one error line.
TEST_F(VehicleModelsTest, AMissingModelGivesOneErrorLineAndAPrimitiveVehicle) {
  engine::GameObject& ground = engine::GameObject::create("Ground");
  ground.transform().setPosition({0, -1, 0});
  ground.addComponent<engine::BoxCollider>().setSize({200, 2, 200});
  RosterVehicle missing = vehicleRoster()[0];
  // `missing` is a copy, so the shared roster keeps its real model file for other tests.
  missing.modelFile = "no_such_vehicle";
  engine::VehicleController& vehicle = engine::VehicleFactory::create(missing.drivingBlueprint());
  // Checked before a frame has run: the error belongs to the creation of the vehicle.
  EXPECT_EQ(log.errorCount(), 1) << testing::PrintToString(log.errors());
  EXPECT_EQ(log.countContaining("no_such_vehicle.gltf"), 1);
  // A "Tyre" child marks a wheel made from primitives; the wheels of a loaded model have none.
  for (const char* name : kWheels) EXPECT_TRUE(vehicle.transform().find(std::string(name) + "/Tyre")) << name;
  engine().input().setAxis("Throttle", 1);
  runSeconds(2.0);
  EXPECT_GT(vehicle.transform().position().z, 5.0f);
  EXPECT_EQ(vehicle.wheelsOnGround(), 4);
}

}  // namespace

namespace {

// The garage paints a vehicle's run-long body paint: the vehicle driven next wears it (the same
// material, not a copy), and the other roster vehicles keep their own colours.
TEST_F(VehicleModelsTest, APaintedBodyPaintIsWhatTheNextDrivenVehicleWears) {
  const engine::Color picked{0.9f, 0.2f, 0.8f, 1.0f};
  vehicleRoster()[2].bodyPaint()->setColor(picked);
  engine::VehicleController& painted = engine::VehicleFactory::create(vehicleRoster()[2].drivingBlueprint());
  engine::VehicleController& other = engine::VehicleFactory::create(vehicleRoster()[0].drivingBlueprint());
  const auto paintOf = [](engine::VehicleController& v) {
    return v.transform().find("Body")->gameObject().getComponent<engine::MeshRenderer>()->sharedMaterial();
  };
  EXPECT_EQ(paintOf(painted), vehicleRoster()[2].bodyPaint());
  EXPECT_EQ(paintOf(painted)->color(), picked);
  EXPECT_EQ(paintOf(other)->color(), vehicleRoster()[0].paint);
}

}  // namespace
