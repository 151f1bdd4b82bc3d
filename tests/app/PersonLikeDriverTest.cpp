#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "app/CourseDriver.h"
#include "app/DriverProfile.h"
#include "app/ObservationDelay.h"
#include "app/ThrottleNoise.h"

namespace {

using engine::Vector3;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kStep = 2.0;  // seconds: when the checkpoint ahead jumps from the left to the right

// Returns the first game time at which a driver seeing through `delay` steers right, the
// checkpoint having jumped from the left to the right of a car cruising north at kStep.
double firstRightTurn(double delay) {
  CourseDriver driver(DriveCourse{}, VehicleGeometry{}, DrivePace{});
  ObservationDelay eyes(delay);
  for (int frame = 0; frame < 300; ++frame) {
    DriveObservation now;
    now.time = frame * kFrame;
    now.forwardSpeed = 10.0f;
    now.position = {0, 0, 10.0f * static_cast<float>(now.time)};
    const float side = now.time < kStep - 1e-9 ? -8.0f : 8.0f;
    now.objective = ShownObjective::Target{now.position + Vector3{side, 0, 30}, false};
    if (driver.decide(eyes.see(now)).steer > 0.0f) return now.time;
  }
  return -1.0;
}

// The person-like driver acts on what it saw 0.25 s before; the expert at once.
TEST(PersonLikeDriverTest, ASwitchedTargetShowsInTheSteeringAQuarterSecondLater) {
  EXPECT_NEAR(firstRightTurn(DriverProfile::person(10.0f, 1).reactionDelay), kStep + 0.25, kFrame + 1e-9);
  EXPECT_NEAR(firstRightTurn(DriverProfile::expert().reactionDelay), kStep, 1e-9);
}

// The throttle wavers within ±10 %, holding each draw for 0.3 s; a seed repeats its foot.
TEST(PersonLikeDriverTest, TheThrottleWaversByATenthEveryThirdOfASecond) {
  ThrottleNoise foot(7, DriverProfile::kPersonNoise), again(7, DriverProfile::kPersonNoise),
      other(8, DriverProfile::kPersonNoise);
  std::set<float> factors;
  int changes = 0, differs = 0;
  double lastChange = 0.0;
  float last = foot.apply(0.5f, 0.0) / 0.5f;
  EXPECT_EQ(again.apply(0.5f, 0.0) / 0.5f, last);
  other.apply(0.5f, 0.0);
  for (int frame = 1; frame < 60 * 30; ++frame) {
    const double t = frame * kFrame;
    const float factor = foot.apply(0.5f, t) / 0.5f;
    EXPECT_EQ(again.apply(0.5f, t) / 0.5f, factor);
    differs += other.apply(0.5f, t) / 0.5f != factor;
    EXPECT_GE(factor, 0.9f - 1e-6f);
    EXPECT_LE(factor, 1.1f + 1e-6f);
    if (factor != last) {
      EXPECT_GE(t - lastChange, 0.3 - 1e-9);
      lastChange = t;
      ++changes;
    }
    last = factor;
    factors.insert(std::round(factor * 100.0f));
  }
  EXPECT_GE(changes, 95);  // about every 0.3 s over 30 s
  EXPECT_GE(factors.size(), 15u) << "spread over the whole band";
  EXPECT_GT(differs, 1000) << "another seed, another foot";
  EXPECT_EQ(ThrottleNoise(7, 0.0f).apply(0.5f, 1.0), 0.5f);
}

}  // namespace
