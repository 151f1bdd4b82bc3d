#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/RunOptions.h"

namespace {

TEST(RunOptionsTest, ReadsEveryOption) {
  std::string error;
  auto o = RunOptions::parse({"--headless", "--autoplay", "--levels", "3", "--seed", "42",
                              "--frame-time", "0.02", "--store", "/tmp/s.sqlite", "--render"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_TRUE(o->autoplay);
  EXPECT_EQ(o->levels, 3);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_DOUBLE_EQ(o->frameTime, 0.02);
  EXPECT_EQ(o->storeFile, "/tmp/s.sqlite");
  EXPECT_TRUE(o->render);
}

TEST(RunOptionsTest, RefusesBadOptionsWithOneLineSayingWhy) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--levels", "0"}, "--levels needs a count from 1, not '0'"},
      {{"--frame-time", "0"}, "--frame-time needs seconds above 0 and at most 1, not '0'"},
      {{"--seed", "-1"}, "--seed needs a whole number, not '-1'"},
      {{"--script"}, "--script needs a value"},
      {{"--autoplay", "--script", "a.txt"}, "--autoplay and --script exclude each other"},
      {{"--fly"}, "unknown option '--fly'"},
  };
  for (const auto& [args, expected] : cases) {
    std::string error;
    EXPECT_FALSE(RunOptions::parse(args, error)) << expected;
    EXPECT_EQ(error, expected);
  }
}

}  // namespace
