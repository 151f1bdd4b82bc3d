/*
 * Checks a spring that alternates a prop's z scale between a minimum and a maximum, setting x and
 * y to 1 on each beat. The tests either let game time bring the beats or call moveSpring()
 * directly, then read the local scale. The spring's fields have to be set before its first frame,
 * because the rhythm is fixed there.
 */
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "props/SpringHandler.h"
#include "support/EngineFixture.h"

namespace tools_test {
namespace {

using engine::Vector3;

class SpringHandlerTest : public testing_support::EngineFixture {
 protected:
  SpringHandlerTest() {
    // No axis starts at a value the default beats write, so an untouched scale can be told from a
    // beaten one.
    prop.transform().setLocalScale({2.0f, 3.0f, 4.0f});
    spring = &prop.addComponent<SpringHandler>();
  }
  Vector3 scale() const { return prop.transform().localScale(); }
  // Runs `seconds` of real time, counted from now.
  void wait(double seconds) { runSeconds(seconds); }

  engine::GameObject& prop = engine::GameObject::create("Piston");
  SpringHandler* spring = nullptr;
};

// The waits add up to 0.9, 1.1, 3.9, 4.1 and 7.1 s, just before or after beats at 1, 4 and 7 s.
TEST_F(SpringHandlerTest, DefaultsFlattenAfterOneSecondThenExtendEveryThreeSeconds) {
  wait(0.9);
  EXPECT_EQ(scale(), Vector3(2.0f, 3.0f, 4.0f)) << "no beat before 1 s";
  wait(0.2);
  EXPECT_EQ(scale(), Vector3(1.0f, 1.0f, 0.0f)) << "first beat compresses and resets x, y";
  wait(2.8);
  EXPECT_EQ(scale(), Vector3(1.0f, 1.0f, 0.0f));
  wait(0.2);
  EXPECT_EQ(scale(), Vector3(1.0f, 1.0f, 1.0f)) << "second beat at 4 s extends";
  wait(3.0);
  EXPECT_EQ(scale(), Vector3(1.0f, 1.0f, 0.0f)) << "third beat at 7 s compresses again";
  EXPECT_EQ(log.errorCount(), 0);
}

TEST_F(SpringHandlerTest, KeepsTheRhythmReadOnItsFirstFrame) {
  spring->gapTime = 1.0f;
  spring->minScale = 0.25f;
  spring->maxScale = 2.0f;
  runFrames(1);
  // Changed after the first frame, so it comes too late; a spring that read it again would miss
  // the beats checked below.
  spring->gapTime = 10.0f;
  wait(1.1);
  EXPECT_FLOAT_EQ(scale().z, 0.25f);
  wait(1.0);
  EXPECT_FLOAT_EQ(scale().z, 2.0f) << "the 1 s period still holds";
  wait(1.0);
  EXPECT_FLOAT_EQ(scale().z, 0.25f);
}

TEST_F(SpringHandlerTest, BeatsAHundredTimesLessOftenWhilePaused) {
  engine::Time::setTimeScale(0.01f);
  // At a scale of 0.01 the waits reach 0.99, 1.01, 3.81 and 4.01 s of game time, around the beats
  // at 1 and 4 s.
  wait(99.0);
  EXPECT_FLOAT_EQ(scale().z, 4.0f) << "1 s of game time has not passed yet";
  wait(2.0);
  EXPECT_FLOAT_EQ(scale().z, 0.0f);
  wait(280.0);
  EXPECT_FLOAT_EQ(scale().z, 0.0f);
  wait(20.0);
  EXPECT_FLOAT_EQ(scale().z, 1.0f);
}

TEST_F(SpringHandlerTest, DirectBeatsAlternateCompressedAndExtended) {
  spring->minScale = 0.5f;
  spring->maxScale = 1.5f;
  spring->moveSpring();
  EXPECT_EQ(scale(), Vector3(1.0f, 1.0f, 0.5f));
  spring->moveSpring();
  EXPECT_EQ(scale(), Vector3(1.0f, 1.0f, 1.5f));
  spring->moveSpring();
  EXPECT_EQ(scale(), Vector3(1.0f, 1.0f, 0.5f));
}

class SpringHandlerBadGapTest : public SpringHandlerTest,
                                public testing::WithParamInterface<float> {};

TEST_P(SpringHandlerBadGapTest, LogsOneErrorAndNeverBeats) {
  spring->gapTime = GetParam();
  wait(10.0);
  EXPECT_EQ(scale(), Vector3(2.0f, 3.0f, 4.0f));
  EXPECT_EQ(log.errorCount(), 1);
  EXPECT_EQ(log.countContaining("gapTime"), 1);
}

// NaN compares false with everything, so a plain `gapTime <= 0` test would let it through.
INSTANTIATE_TEST_SUITE_P(Table, SpringHandlerBadGapTest,
                         testing::Values(0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()));

}  // namespace
}  // namespace tools_test
