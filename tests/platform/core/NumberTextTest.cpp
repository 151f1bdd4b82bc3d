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
  for (const char* text : {"", " 1", "1 ", "+1", "1x", "0x10", "inf", "nan", "1e400", "-", "1e", "1..2"}) {
    double value = 7;
    EXPECT_FALSE(engine::parseDecimal(text, value)) << text;
    EXPECT_EQ(value, 7) << text;
  }
}

}  // namespace
