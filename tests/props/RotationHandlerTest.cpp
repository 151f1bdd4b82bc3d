/*
 * Checks two ways of turning a prop: one by a fixed angle per physics step, the other by a rate
 * per second of scaled time. The fixture builds a tilted prop carrying a step counter, and each
 * test adds the handler it wants before running frames. Expected rotations come from the counted
 * steps or the elapsed game time and are compared as the angle between two quaternions.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "props/RotationHandler.h"
#include "props/UtilitiesRotationHandler.h"
#include "support/EngineFixture.h"

namespace tools_test {
namespace {

using engine::Quaternion;
using engine::Vector3;

constexpr float kAngleTolerance = 0.05f;  // degrees of float drift over many small turns

// Counts physics steps next to the prop under test.
class StepCounter : public engine::Component {
 public:
  void fixedUpdate() override { ++steps; }
  int steps = 0;
};

class RotationTest : public testing_support::EngineFixture {
 protected:
  RotationTest() {
    // The tilt must be set before a handler is added, since offFrom measures from it. With local y
    // off the world's vertical, a handler turning about world axes would fail.
    prop.transform().setLocalRotation(tilt);
    counter = &prop.addComponent<StepCounter>();
  }
  // Returns the angle in degrees between the prop's rotation and `tilt` turned by `local` Euler
  // degrees about the prop's own axes.
  float offFrom(Vector3 local) const {
    // Multiplying on the right applies the turn in the prop's own axes; `euler * tilt` would apply
    // it in its parent's.
    return Quaternion::angle(prop.transform().localRotation(), tilt * Quaternion::euler(local));
  }

  const Quaternion tilt = Quaternion::euler(90.0f, 0.0f, 0.0f);  // local y points along world z
  engine::GameObject& prop = engine::GameObject::create("Fan");
  StepCounter* counter = nullptr;
};

TEST_F(RotationTest, StepRotationTurnsThreeDegreesAboutTheLocalVerticalPerPhysicsStep) {
  prop.addComponent<RotationHandler>();
  runSeconds(0.5);
  // With no steps the expected turn would be 0 degrees, and a handler that never turns would pass.
  ASSERT_GT(counter->steps, 0);
  EXPECT_NEAR(offFrom({0.0f, 3.0f * counter->steps, 0.0f}), 0.0f, kAngleTolerance);
}

TEST_F(RotationTest, StepRotationScalesAllThreeAnglesBySpeed) {
  auto& handler = prop.addComponent<RotationHandler>();
  handler.rotationAngle = {1.0f, 0.0f, 2.0f};
  handler.rotationSpeed = 5;
  runFrames(1);
  handler.startRotation();
  Quaternion expected = tilt;
  // Turns about different axes don't commute, so the expectation is built step by step: (1, 0, 2)
  // * 5 gives (5, 0, 10) each time. The extra round stands for the direct startRotation() call,
  // which the counter doesn't see.
  for (int i = 0; i < counter->steps + 1; ++i) expected = expected * Quaternion::euler(5, 0, 10);
  EXPECT_NEAR(Quaternion::angle(prop.transform().localRotation(), expected), 0.0f,
              kAngleTolerance);
}

TEST_F(RotationTest, StepRotationTurnsTheSameAmountPerStepWhilePaused) {
  prop.addComponent<RotationHandler>();
  engine::Time::setTimeScale(0.01f);
  runSeconds(5.0);
  // 5 s * 0.01 is 0.05 s of game time, enough for two steps of 0.02 s but not a third, hence 2 * 3
  // = 6 degrees.
  EXPECT_EQ(counter->steps, 2) << "one 0.02 s step per 2 s of real time";
  EXPECT_NEAR(offFrom({0.0f, 6.0f, 0.0f}), 0.0f, kAngleTolerance);
}

struct RateCase {
  float timeScale;
  double realSeconds;
  float expectedDegrees;
};

class FrameRotationTest : public RotationTest, public testing::WithParamInterface<RateCase> {};

TEST_P(FrameRotationTest, TurnsEightDegreesPerSecondOfScaledTime) {
  const RateCase& c = GetParam();
  prop.addComponent<Ravelin::Utilities::RotationHandler>();
  runFrames(1);  // the first frame turns too; measure from after it
  const Quaternion before = prop.transform().localRotation();
  engine::Time::setTimeScale(c.timeScale);
  runSeconds(c.realSeconds);
  const Quaternion expected = before * Quaternion::euler(0.0f, c.expectedDegrees, 0.0f);
  EXPECT_NEAR(Quaternion::angle(prop.transform().localRotation(), expected), 0.0f,
              kAngleTolerance);
}

// Degrees are 8 * scale * real seconds; the last row gives 8 * 0.01 * 10 = 0.8.
INSTANTIATE_TEST_SUITE_P(Table, FrameRotationTest,
                         testing::Values(RateCase{1.0f, 1.0, 8.0f}, RateCase{1.0f, 5.0, 40.0f},
                                         RateCase{0.01f, 10.0, 0.8f}));

TEST_F(RotationTest, FrameRotationUsesTheAxisAsEulerRatesAboutLocalAxes) {
  auto& handler = prop.addComponent<Ravelin::Utilities::RotationHandler>();
  handler.rotationAxis = {1.0f, 0.0f, 0.0f};
  handler.speed = 90.0f;
  runSeconds(1.0);
  // The game clock is used instead of the 1 s asked for, so that whatever the first frame adds is
  // counted as well.
  const float turned = 90.0f * static_cast<float>(engine::Time::time());
  EXPECT_NEAR(offFrom({turned, 0.0f, 0.0f}), 0.0f, kAngleTolerance);
}

}  // namespace
}  // namespace tools_test
