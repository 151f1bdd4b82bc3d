#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleFactory.h"
#include "scenes/LevelContent.h"
#include "scenes/VehicleRoster.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kMeetingSpeed = 20.0f / 3.6f;  // m/s
constexpr float kPi = 3.14159265f;

// What the car went through, from driving at the prop until the run's end.
struct Seen {
  float sideways = 0;      // m the car ended up along +x from its lane
  float progress = 0;      // m it got along +z from where it started
  float slowest = 1e9f;    // m/s, the least forward speed after it reached the prop
  float turned = 0;        // degrees its heading changed while it stood still
  float propMoved = 0;     // m the prop's first object moved before the car arrived
  float propShoved = 0;    // m it moved from then to the run's end
  bool propGone = false;   // the prop's first object was deactivated or broke off
  float mostRoll = 0;      // the most the car's right axis rose or fell over the run (sin of roll)
  int wheelsAtEnd = 0;     // wheels on the ground at the run's end
};

// How the car drives at the prop: holding 20 km/h throughout, rolling on from 4 m short of the
// prop with no pedal, or braking there to stand on it.
enum class Drive { Hold, Coast, StopOnIt };

struct Case {
  const char* what;
  PropPlacement prop;
  Drive drive;
  std::function<void(const Seen&)> expect;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

PropPlacement pushing(PropKind kind, Vector3 push) {
  PropPlacement p{kind, {0, 0, 0}};
  p.push = push;
  return p;
}

float headingOf(const engine::Transform& t) {
  const Vector3 f = t.forward();
  return std::atan2(f.x, f.z) * 180.0f / kPi;
}

class ObstacleEncounterTest : public testing_support::EngineFixture,
                              public testing::WithParamInterface<Case> {
 protected:
  Seen meet(const Case& c) {
    loadSceneNow("Obstacle", [&c] {
      GameObject& ground = GameObject::create("Ground");
      ground.transform().setPosition({0, -1, 0});
      ground.addComponent<engine::BoxCollider>().setSize({200, 2, 200});
      LevelContent::buildProp(GameObject::create("Level"), c.prop, 0);
    });
    engine::Ref<GameObject> prop;  // a burst wall is gone by the end
    for (GameObject* root : engine().activeScene().rootObjects()) {
      if (root->name() == "Level") prop = engine::Ref<GameObject>(root->transform().child(0)->gameObject());
    }
    EXPECT_TRUE(prop);
    if (!prop) return {};
    const Vector3 propStart = prop->transform().position();
    engine::VehicleController& car = engine::VehicleFactory::create(vehicleRoster()[0].drivingBlueprint());
    const Vector3 start{0, 0, -12};
    car.transform().setPosition(start);
    runFrames(30);

    Seen seen;
    bool reached = false, stopped = false;
    float stoodHeading = 0;
    Vector3 propAtArrival = propStart;
    // A standing car waits on the disc's middle; the others meet the prop 4 m short of its centre.
    const float arrival = c.drive == Drive::StopOnIt ? -1.6f : -4.0f;
    for (int frame = 0; frame < 8 * 60; ++frame) {
      if (!reached && car.transform().position().z > arrival) {
        reached = true;
        if (prop) propAtArrival = prop->transform().position();
        seen.propMoved = Vector3::distance(propAtArrival, propStart);
      }
      float throttle = 0, brake = 0, handbrake = 0;
      if (!reached || c.drive == Drive::Hold) {
        throttle = std::clamp(kMeetingSpeed - car.forwardSpeed(), 0.0f, 1.0f);
      } else if (c.drive == Drive::StopOnIt) {
        if (!stopped && std::fabs(car.forwardSpeed()) < 0.3f) {
          stopped = true;
          stoodHeading = headingOf(car.transform());
        }
        (stopped ? handbrake : brake) = 1;
      }
      engine().input().setAxis("Throttle", throttle);
      engine().input().setAxis("Brake", brake);
      engine().input().setAxis("Handbrake", handbrake);
      runFrames(1);
      if (reached) seen.slowest = std::min(seen.slowest, car.forwardSpeed());
      seen.mostRoll = std::max(seen.mostRoll, std::fabs(car.transform().right().y));
    }
    if (prop) seen.propShoved = Vector3::distance(prop->transform().position(), propAtArrival);
    const Vector3 end = car.transform().position();
    seen.sideways = end.x - start.x;
    seen.progress = end.z - start.z;
    if (stopped) {
      float turn = headingOf(car.transform()) - stoodHeading;
      if (turn > 180) turn -= 360;
      if (turn < -180) turn += 360;
      seen.turned = turn;
    }
    seen.propGone = !prop || !prop->activeInHierarchy();
    seen.wheelsAtEnd = car.wheelsOnGround();
    return seen;
  }
};

TEST_P(ObstacleEncounterTest, ACarMeetingItAtTwentyKmhSeesWhatItIsFor) {
  const Case& c = GetParam();
  const Seen seen = meet(c);
  SCOPED_TRACE(testing::Message() << "sideways " << seen.sideways << " m, progress " << seen.progress
                                  << " m, slowest " << seen.slowest << " m/s, turned " << seen.turned
                                  << " deg, prop moved " << seen.propMoved << " m, then " << seen.propShoved << " m, gone "
                                  << seen.propGone);
  c.expect(seen);
}

// The prop stands at z = 0 unless said; the car drives along x = 0 from z = -12.
const Case kCases[] = {
    {"a pusher shoves the car the way its placement says", pushing(PropKind::PushingObstacle, {-70, 10, 0}),
     Drive::Hold, [](const Seen& s) { EXPECT_LT(s.sideways, -0.3f); }},
    {"a pusher placed the other way shoves it the other way", pushing(PropKind::PushingObstacle, {70, 10, 0}),
     Drive::Hold, [](const Seen& s) { EXPECT_GT(s.sideways, 0.3f); }},
    {"a crawler crawls and shoves the car its placement's way", pushing(PropKind::RoadCrawler, {6, 1, 0}),
     Drive::Hold, [](const Seen& s) {
       EXPECT_GT(s.propMoved, 1.0f) << "crawled before the car came";
       EXPECT_GT(s.sideways, 0.5f);
     }},
    {"a turntable carries and turns a car standing on it", {PropKind::Turntable, {0, 0, 0}}, Drive::StopOnIt,
     [](const Seen& s) { EXPECT_GT(std::fabs(s.turned), 30.0f); }},
    {"a fan blows a car rolling into its cone back", {PropKind::Fan, {0, 0, 6}, 180}, Drive::Coast,
     [](const Seen& s) { EXPECT_LT(s.slowest, -0.3f); }},
    {"a fan leaves a car behind it alone", {PropKind::Fan, {0, 0, -20}, 180}, Drive::Coast,
     [](const Seen& s) { EXPECT_GT(s.slowest, 0.5f); }},
    {"a gate swings open or breaks off", {PropKind::HingedGate, {0, 0, 0}}, Drive::Hold,
     [](const Seen& s) { EXPECT_GT(s.progress, 16.0f) << "through it"; }},
    {"a brick wall bursts", {PropKind::ShatteringWall, {0, 0, 0}}, Drive::Hold,
     [](const Seen& s) {
       EXPECT_GT(s.progress, 16.0f);
       EXPECT_TRUE(s.propGone);
     }},
    {"a closed timed barrier blocks", {PropKind::TimedBarrier, {0, 0, 0}}, Drive::Hold,
     [](const Seen& s) { EXPECT_LT(s.progress, 12.0f); }},
    {"a parked car blocks", {PropKind::ParkedCar, {0, 0, 0}}, Drive::Hold,
     [](const Seen& s) { EXPECT_LT(s.progress, 12.0f); }},
    {"a cone topples out of the way", {PropKind::Cone, {0, 0, 0}}, Drive::Hold,
     [](const Seen& s) { EXPECT_GT(s.progress, 16.0f); }},
    {"a lane barrier slows the car and gives", {PropKind::Barrier, {0, 0, 0}}, Drive::Coast,
     [](const Seen& s) {
       EXPECT_LT(s.slowest, 3.0f);
       EXPECT_GT(s.propShoved, 0.3f);
     }},
    {"a ramp taken centred lands the car on four wheels", {PropKind::Ramp, {0, 0, 0}}, Drive::Hold,
     [](const Seen& s) {
       EXPECT_GT(s.progress, 16.0f);
       EXPECT_NEAR(s.sideways, 0.0f, 0.5f);
       EXPECT_LT(s.mostRoll, 0.1f) << "no side lower than the other";
       EXPECT_EQ(s.wheelsAtEnd, 4);
     }},
    {"a spring snapping across the lane lets the car through within a beat", {PropKind::Spring, {-4, 0, 0}, 90},
     Drive::Hold, [](const Seen& s) { EXPECT_GT(s.progress, 16.0f) << "held past a beat"; }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, ObstacleEncounterTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
