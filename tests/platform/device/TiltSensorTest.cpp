/*
 * Drives the tilt axis through a fake sensor, from none installed, to one without a reading, to
 * good and broken readings, calling `feed` by hand after each change.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/device/TiltSensor.h"
#include "support/EngineFixture.h"

namespace {

class FakeTilt : public engine::TiltSensor {
 public:
  std::optional<float> reading;
  std::optional<float> tiltX() override { return reading; }
};

class TiltSensorTest : public testing_support::EngineFixture {};

TEST_F(TiltSensorTest, OnlyAFiniteReadingReachesTheTiltAxisClamped) {
  engine::InputState& input = engine().input();
  engine::TiltSensor::feed(input);
  EXPECT_FALSE(input.hasAxis("TiltX")) << "no sensor installed";

  auto owned = std::make_unique<FakeTilt>();
  // Taken before the move: `install` gets the ownership, and the test still needs to change the
  // reading.
  FakeTilt& sensor = *owned;
  engine::TiltSensor::install(std::move(owned));
  engine::TiltSensor::feed(input);
  EXPECT_FALSE(input.hasAxis("TiltX")) << "no reading yet (permission not given)";

  // The order matters: -3 is clamped to -1, and the NaN and infinity after it must leave that -1
  // standing; infinity isn't clamped to 1.
  const struct {
    float reading, axis;
  } cases[] = {{0.25f, 0.25f}, {-3.0f, -1.0f}, {std::numeric_limits<float>::quiet_NaN(), -1.0f},
               {std::numeric_limits<float>::infinity(), -1.0f}};
  for (const auto& c : cases) {
    sensor.reading = c.reading;
    engine::TiltSensor::feed(input);
    EXPECT_EQ(input.axis("TiltX"), c.axis) << c.reading << " keeps the last good value when broken";
  }
}

}  // namespace
