/*
 * Checks the command line parser as a function from a list of arguments to either filled options
 * or one error line. The tests share no state: each parses its own lists and looks at the result,
 * which tests false on refusal. Error lines are compared in full, so their wording is part of what
 * is fixed here and a reworded message needs its row changed too. The last test ties the usage and
 * version texts to the parser's options.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/RunOptions.h"

namespace {

TEST(RunOptionsTest, ReadsEveryOption) {
  std::string error;
  // Flags and options with a value are mixed: --render is followed directly by --screen, so a flag
  // that swallowed the next argument would lose the screen size.
  auto o = RunOptions::parse({"--headless", "--autoplay", "--levels", "3", "--seed", "42",
                              "--frame-time", "0.02", "--store", "/tmp/s.sqlite", "--render", "--screen", "320x180"},
                             error);
  // An assertion that ends the test, since the lines below dereference the result.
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

TEST(RunOptionsTest, ReadsThePlaytestOptions) {
  std::string error;
  auto o = RunOptions::parse({"--playtest", "--levels", "2-4", "--seeds", "2", "--driver", "expert", "--shard", "3/8",
                              "--smoke", "--suggest"},
                             error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->playtest);
  EXPECT_EQ(o->firstLevel, 2);
  // With a range, levels holds the last level and not a count: "2-4" gives 2 and 4, although it
  // spans three levels.
  EXPECT_EQ(o->levels, 4);
  EXPECT_EQ(o->seeds, 2);
  EXPECT_EQ(o->driver, "expert");
  // Shards count from 1, so "3/8" is kept as 3 of 8 without shifting it to an index.
  EXPECT_EQ(o->shard, 3);
  EXPECT_EQ(o->shards, 8);
  EXPECT_TRUE(o->shardGiven && o->smoke && o->suggest);
  // The report option takes file names up to the next option: two files are collected, and --smoke
  // is still read as a flag.
  auto report = RunOptions::parse({"--playtest-report", "a.jsonl", "b.jsonl", "--smoke"}, error);
  ASSERT_TRUE(report) << error;
  EXPECT_EQ(report->playtestReport, (std::vector<std::string>{"a.jsonl", "b.jsonl"}));
  EXPECT_TRUE(report->smoke);
}

TEST(RunOptionsTest, TheScreenIs1280x720UnlessSet) {
  std::string error;
  // An empty command line is valid and leaves the defaults.
  auto o = RunOptions::parse({}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->screenWidth, 1280);
  EXPECT_EQ(o->screenHeight, 720);
}

TEST(RunOptionsTest, TakesEverySixtyFourBitSeed) {
  std::string error;
  // The smallest seed, the first one too large for a signed 64-bit integer, and the largest,
  // 18446744073709551615. Parsing through a signed type or a double would spoil one of the last
  // two.
  for (std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1} << 63, ~std::uint64_t{0}}) {
    auto o = RunOptions::parse({"--seed", std::to_string(seed)}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, seed);
  }
}

TEST(RunOptionsTest, RefusesBadOptionsWithOneLineSayingWhy) {
  // The rows sit close to the limits. For the frame time, 0.00009 is just under the minimum,
  // 1e-300 is positive yet far too small, nan fails every ordinary range comparison and 1e400 is
  // beyond a double. The seed ending in 616 is one more than 64 bits hold. "2-3" is a well-formed
  // range and is refused only for lack of --playtest, while "3-2" is refused for its order even
  // with it.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--levels", "0"}, "--levels needs a count from 1, not '0'"},
      {{"--frame-time", "0"}, "--frame-time needs seconds from 0.0001 to 1, not '0'"},
      {{"--frame-time", "1e-300"}, "--frame-time needs seconds from 0.0001 to 1, not '1e-300'"},
      {{"--frame-time", "0.00009"}, "--frame-time needs seconds from 0.0001 to 1, not '0.00009'"},
      {{"--frame-time", "nan"}, "--frame-time needs seconds from 0.0001 to 1, not 'nan'"},
      {{"--frame-time", "1e400"}, "--frame-time needs seconds from 0.0001 to 1, not '1e400'"},
      {{"--seed", "-1"}, "--seed needs a whole number from 0 to 18446744073709551615, not '-1'"},
      {{"--seed", "18446744073709551616"},
       "--seed needs a whole number from 0 to 18446744073709551615, not '18446744073709551616'"},
      {{"--seed", "1e3"}, "--seed needs a whole number from 0 to 18446744073709551615, not '1e3'"},
      {{"--script"}, "--script needs a value"},
      {{"--autoplay", "--script", "a.txt"}, "--autoplay and --script exclude each other"},
      {{"--fly"}, "unknown option '--fly'"},
      {{"--screen", "320"}, "--screen needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '320'"},
      {{"--screen", "0x180"}, "--screen needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '0x180'"},
      {{"--screen", "320x9000"}, "--screen needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '320x9000'"},
      {{"--screen", "320x180x2"}, "--screen needs WIDTHxHEIGHT in pixels, each from 1 to 8192, not '320x180x2'"},
      {{"--playtest", "--levels", "3-2"}, "--levels needs a range A-B from 1, not '3-2'"},
      {{"--playtest", "--levels", "0-2"}, "--levels needs a range A-B from 1, not '0-2'"},
      {{"--levels", "2-3"}, "--levels A-B, --seeds, --driver and --shard need --playtest"},
      {{"--seeds", "2"}, "--levels A-B, --seeds, --driver and --shard need --playtest"},
      {{"--playtest", "--seeds", "0"}, "--seeds needs a count from 1, not '0'"},
      {{"--playtest", "--driver", "racer"}, "--driver needs person, expert, bot, throttle or all, not 'racer'"},
      {{"--playtest", "--shard", "4/3"}, "--shard needs K/N with 1 <= K <= N, not '4/3'"},
      {{"--playtest", "--shard", "0/3"}, "--shard needs K/N with 1 <= K <= N, not '0/3'"},
      {{"--smoke"}, "--smoke and --suggest need --playtest or --playtest-report"},
      {{"--playtest-report"}, "--playtest-report needs files of runs"},
      {{"--playtest", "--playtest-report", "a.jsonl"}, "--playtest plays and --playtest-report reports: give one"},
      {{"--playtest", "--autoplay"}, "the playtest runs alone, without --autoplay, --script, --record, --replay or --render"},
      {{"--check-level"}, "--check-level needs a value"},
      {{"--check-level", "level.json", "--script", "run.txt"},
       "--check-level runs alone, without --playtest, --autoplay, --script, --record, --replay or --render"},
  };
  for (const auto& [args, expected] : cases) {
    // Fresh for each row, so a message left by the row before cannot make this one pass.
    std::string error;
    EXPECT_FALSE(RunOptions::parse(args, error)) << expected;
    EXPECT_EQ(error, expected);
  }
}

}  // namespace

// --help lists every option the parser takes, each on a line of its own.
TEST(RunOptionsTest, HelpNamesEveryOptionOnALineOfItsOwnAndVersionNamesTheGame) {
  std::string error;
  // The two are accepted together and only their flags are looked at; the texts come from usage()
  // and version().
  auto o = RunOptions::parse({"--help", "--version"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->showHelp);
  EXPECT_TRUE(o->showVersion);
  const std::string usage = RunOptions::usage();
  for (const char* option : {"--headless", "--script", "--autoplay", "--levels", "--seed", "--frame-time",
                             "--store", "--render", "--photo-mode", "--screen", "--help", "--version", "--playtest",
                             "--seeds", "--driver", "--shard", "--smoke", "--suggest", "--playtest-report",
                             "--check-level"}) {
    // The newline and two spaces demand that the option starts a line, so a mention inside another
    // option's description does not count. The space after it keeps "--seed" from being found in
    // "--seeds" and "--playtest" in "--playtest-report".
    EXPECT_NE(usage.find(std::string("\n  ") + option + " "), std::string::npos) << option;
  }
  // Searching backwards from position 0 can only match at the very start, so this is a prefix test
  // that leaves the version number free.
  EXPECT_EQ(std::string(RunOptions::version()).rfind("curbside ", 0), 0u);
}
