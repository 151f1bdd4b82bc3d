/*
 * Checks the steering and pedal choices of Autopilot from plain vectors. One test measures
 * headingError directly; the other places the car at the origin facing +z, passes each Situation
 * to decide and compares the inputs that come back. It looks at which inputs are present and which
 * way the wheel turns, so their exact strengths may change without breaking a case.
 */
#include <gtest/gtest.h>

#include "app/Autopilot.h"

namespace {

using engine::Vector3;

TEST(AutopilotTest, HeadingErrorIsSignedInDegreesAboutUp) {
  const Vector3 north{0, 0, 1};
  EXPECT_NEAR(Autopilot::headingError(north, {0, 0, 5}), 0.0f, 1e-4f);
  EXPECT_NEAR(Autopilot::headingError(north, {3, 0, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(Autopilot::headingError(north, {-3, 7, 0}), -90.0f, 1e-4f);  // height ignored
  // A target straight behind is as far round by the left as by the right, so either sign passes.
  EXPECT_NEAR(std::abs(Autopilot::headingError(north, {0, 0, -1})), 180.0f, 1e-4f);
  EXPECT_NEAR(Autopilot::headingError({1, 0, 0}, {0, 0, -2}), 90.0f, 1e-4f);  // east, target south
}

struct Situation {
  const char* what;
  Vector3 target;
  bool park;
  float speed;
  // Expected signs: +1 some, 0 none.
  int throttle, brake, steerSign, handbrake;
};

// GoogleTest finds this by argument type and prints the description in place of the struct's raw
// bytes.
void PrintTo(const Situation& s, std::ostream* os) { *os << s.what; }

class AutopilotDecisionTest : public testing::TestWithParam<Situation> {};

TEST_P(AutopilotDecisionTest, ChoosesInputsLikeADriver) {
  const Situation& s = GetParam();
  DriveInputs in = Autopilot::decide({0, 0, 0}, {0, 0, 1}, s.speed, {s.target, s.park});
  EXPECT_EQ(in.throttle > 0.0f, s.throttle == 1);
  EXPECT_EQ(in.brake > 0.0f, s.brake == 1);
  // Reduces the steer to a sign: 0.3 gives 1 - 0 = 1, -0.3 gives 0 - 1 = -1, and anything within
  // 0.01 of centre counts as straight.
  EXPECT_EQ((in.steer > 0.01f) - (in.steer < -0.01f), s.steerSign);
  EXPECT_EQ(in.handbrake > 0.0f, s.handbrake == 1);
  EXPECT_GE(in.steer, -1.0f);
  EXPECT_LE(in.steer, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Situations, AutopilotDecisionTest,
    testing::Values(Situation{"pulls away toward a checkpoint ahead", {0, 0, 50}, false, 0.0f, 1, 0, 0, 0},
                    Situation{"steers right for a target on the right", {20, 0, 20}, false, 5.0f, 1, 0, 1, 0},
                    Situation{"steers left for a target on the left", {-20, 0, 20}, false, 5.0f, 1, 0, -1, 0},
                    Situation{"brakes when far above cruising speed", {0, 0, 80}, false, 25.0f, 0, 1, 0, 0},
                    Situation{"slows into a sharp turn", {30, 0, -5}, false, 12.0f, 0, 1, 1, 0},
                    Situation{"brakes on the approach to a zone", {0, 0, 3}, true, 9.0f, 0, 1, 0, 0},
                    Situation{"holds still inside a zone", {0.5f, 0, 0.5f}, true, 0.1f, 0, 0, 0, 1}),
    [](const testing::TestParamInfo<Situation>& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        // GoogleTest names may hold only letters, digits and underscores; the cast keeps isalnum
        // defined for negative chars.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
