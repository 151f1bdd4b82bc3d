/*
 * Checks how command-line arguments become RunOptions, and how bad ones are refused. Parse returns
 * an empty result on failure and puts one line into the caller's error string, so the tests look
 * at both. The last test ties the help text to the options the parser accepts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/RunOptions.h"

namespace {

TEST(RunOptionsTest, ReadsEveryOption) {
  std::string error;
  // Leaves out --script, which cannot be combined with --autoplay.
  auto o = RunOptions::parse({"--headless", "--autoplay", "--levels", "3", "--seed", "42",
                              "--frame-time", "0.02", "--store", "/tmp/s.sqlite", "--render", "--screen", "320x180"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_TRUE(o->autoplay);
  EXPECT_EQ(o->levels, 3);
  EXPECT_EQ(o->seed, 42u);
  EXPECT_DOUBLE_EQ(o->frameTime, 0.02);
  EXPECT_EQ(o->storeFile, "/tmp/s.sqlite");
  EXPECT_TRUE(o->render);
  EXPECT_EQ(o->screenWidth, 320);
  EXPECT_EQ(o->screenHeight, 180);
}

TEST(RunOptionsTest, TheScreenIs1280x720UnlessSet) {
  std::string error;
  auto o = RunOptions::parse({}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->screenWidth, 1280);
  EXPECT_EQ(o->screenHeight, 720);
}

TEST(RunOptionsTest, RefusesBadOptionsWithOneLineSayingWhy) {
  // Several values are picked to slip past a loose check. "nan" is neither below the minimum nor
  // above the maximum, "1e400" is too large for a double, and "0.00009" lies just under the limit.
  // C's unsigned conversions accept "-1" and wrap it to a huge number. "0x180" looks like a
  // hexadecimal number but means a width of 0, and "320x180x2" starts with a valid size.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--levels", "0"}, "--levels needs a count from 1, not '0'"},
      {{"--frame-time", "0"}, "--frame-time needs seconds from 0.0001 to 1, not '0'"},
      {{"--frame-time", "1e-300"}, "--frame-time needs seconds from 0.0001 to 1, not '1e-300'"},
      {{"--frame-time", "0.00009"}, "--frame-time needs seconds from 0.0001 to 1, not '0.00009'"},
      {{"--frame-time", "nan"}, "--frame-time needs seconds from 0.0001 to 1, not 'nan'"},
      {{"--frame-time", "1e400"}, "--frame-time needs seconds from 0.0001 to 1, not '1e400'"},
      {{"--seed", "-1"}, "--seed needs a whole number, not '-1'"},
      {{"--script"}, "--script needs a value"},
      {{"--autoplay", "--script", "a.txt"}, "--autoplay and --script exclude each other"},
      {{"--fly"}, "unknown option '--fly'"},
      {{"--screen", "320"}, "--screen needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '320'"},
      {{"--screen", "0x180"}, "--screen needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '0x180'"},
      {{"--screen", "320x9000"}, "--screen needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '320x9000'"},
      {{"--screen", "320x180x2"}, "--screen needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '320x180x2'"},
  };
  for (const auto& [args, expected] : cases) {
    // A fresh string for each case, so a message left by an earlier one cannot pass for this
    // one's.
    std::string error;
    EXPECT_FALSE(RunOptions::parse(args, error)) << expected;
    // The whole message is compared, including the refused value quoted as it was typed.
    EXPECT_EQ(error, expected);
  }
}

}  // namespace

// --help lists every option the parser takes, each on a line of its own.
TEST(RunOptionsTest, HelpNamesEveryOptionOnALineOfItsOwnAndVersionNamesTheGame) {
  std::string error;
  // Asking for both at once is allowed, and each sets its own flag.
  auto o = RunOptions::parse({"--help", "--version"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->showHelp);
  EXPECT_TRUE(o->showVersion);
  const std::string usage = RunOptions::usage();
  for (const char* option : {"--headless", "--script", "--autoplay", "--levels", "--seed", "--frame-time",
                             "--store", "--render", "--photo-mode", "--screen", "--help", "--version"}) {
    // The line break and two spaces before the name, and the space after it, mean that a mention
    // inside another option's description does not count.
    EXPECT_NE(usage.find(std::string("\n  ") + option + " "), std::string::npos) << option;
  }
  // Searching backwards from position 0 can only match at the very start, so this is a prefix
  // check.
  EXPECT_EQ(std::string(RunOptions::version()).rfind("curbside ", 0), 0u);
}
