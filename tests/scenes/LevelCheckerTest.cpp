#include <string>

#include <gtest/gtest.h>

#include "scenes/LevelChecker.h"

namespace {

// Both checkers read their worker's lines through State::take: progress goes on, a verdict or
// anything else ends the check.
TEST(LevelCheckerTest, AStateTakesProgressUntilAVerdictOrABadLineEndsIt) {
  CheckVerdict fair;
  fair.time = 30.0f;
  fair.twoStars = 25.0f;
  fair.threeStars = 20.0f;
  fair.runs = 21;
  LevelChecker::State state;
  std::string why;
  EXPECT_FALSE(state.take(CheckVerdict::progressLine(0.4), why));
  EXPECT_DOUBLE_EQ(state.progress, 0.4);
  why = "left from before";
  EXPECT_TRUE(state.take(fair.toJsonLine(), why));
  EXPECT_EQ(state.verdict, fair);
  EXPECT_DOUBLE_EQ(state.progress, 1.0);
  EXPECT_EQ(why, "");

  LevelChecker::State broken;
  EXPECT_TRUE(broken.take("Segmentation fault", why));
  EXPECT_FALSE(broken.verdict);
  EXPECT_NE(why, "");
}

}  // namespace
