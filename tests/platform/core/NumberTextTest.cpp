/*
 * Checks that parseDecimal accepts a text only when all of it is a plain decimal number, and that
 * shortestDecimal writes just enough digits for the same float to be read back.
 */
#include <gtest/gtest.h>

#include "platform/core/NumberText.h"

namespace {

TEST(NumberTextTest, ReadsWholeDecimalNumbersOnly) {
  const std::pair<const char*, double> good[] = {
      {"0", 0.0}, {"0.25", 0.25}, {"-3", -3.0}, {"1e-4", 1e-4}, {"2.5E3", 2500.0}, {".5", 0.5}};
  for (const auto& [text, expected] : good) {
    double value = -1;
    EXPECT_TRUE(engine::parseDecimal(text, value)) << text;
    EXPECT_DOUBLE_EQ(value, expected) << text;
  }
  // 1e400 is well formed but beyond the range of a double, so it is refused too.
  for (const char* text : {"", " 1", "1 ", "+1", "1x", "0x10", "inf", "nan", "1e400", "-", "1e", "1..2"}) {
    double value = 7;
    EXPECT_FALSE(engine::parseDecimal(text, value)) << text;
    // A failed parse must leave the caller's value untouched.
    EXPECT_EQ(value, 7) << text;
  }
}

}  // namespace

TEST(NumberTextTest, WritesTheShortestTextThatReadsBack) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0"}, {0.1f, "0.1"}, {0.5f, "0.5"}, {-2.25f, "-2.25"}, {1.0f / 60.0f, "0.016666668"},
      {1e-5f, "1e-05"}, {123456.0f, "123456"}, {1.0f, "1"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(engine::shortestDecimal(value), expected) << expected;
  for (float value = -3.0f; value < 3.0f; value += 0.0137f) {
    double back = 0;
    ASSERT_TRUE(engine::parseDecimal(engine::shortestDecimal(value), back)) << value;
    // The text has only enough digits for a float, so the parsed double is narrowed before
    // comparing.
    EXPECT_EQ(static_cast<float>(back), value);
  }
}
